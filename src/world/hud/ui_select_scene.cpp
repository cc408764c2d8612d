/*
 * Frames the tile of the chosen land, starting from the saved choice, and saves a new choice just
 * before loading the next scene.
 */
#include "world/hud/ui_select_scene.h"

#include "app/services/ads/ads.h"
#include "platform/device/preferences.h"
#include "platform/scene/scenes.h"

namespace world {

using namespace platform;

namespace {

constexpr char kChoiceKey[] = "Game_Walk_Scene";

}  // namespace

void UISelectScene::OnEnable() { SelectScene(Prefs().GetInt(kChoiceKey)); }

void UISelectScene::SelectScene(int index) {
  SceneIndex = index;
  // The vector must hold two tiles, since at() throws on a missing one.
  SelectBox->SetParent(SceneBG.at(index == 0 ? 0 : 1), Object::Keep::kLocalPose).SetLocalPosition({});
}

void UISelectScene::GoScene() {
  Prefs().SetInt(kChoiceKey, SceneIndex);
  app::HideBanner();
  Service<Scenes>().Load("LoadingScene");
}

}  // namespace world
