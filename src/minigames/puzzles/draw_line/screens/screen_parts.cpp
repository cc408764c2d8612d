/*
 * Holds small scene parts: a back control, a timed move to the main scene and a star effect.
 */
#include "minigames/puzzles/draw_line/screens/screen_parts.h"

#include "minigames/puzzles/draw_line/screens/dialogs.h"
#include "platform/scene/scenes.h"

namespace minigames::GameDrawLine {

using namespace platform;

void EscapeEvent::OnEscapeClick() {
  if (!leaveTheApplication) {
    // With an empty name the click does nothing.
    if (!sceneName.empty()) Service<Scenes>().LoadInBackground(sceneName);
    return;
  }
  const Object* found = FindObject("ExitConfirmDialog");
  if (ConfirmDialog* dialog = found ? found->Get<ConfirmDialog>() : nullptr) dialog->Show();
}

void Logo::OnStart() {
  After("LoadMain", sleepTime, [] { Service<Scenes>().Load("Main"); });
}

void StarsEffect::CreateStarsEffect() {
  // Vec2 drops the object's own z, so the effect's depth comes from starEffectZPosition alone.
  Instantiate(effect, Vec3(Vec2(object().Position()), starEffectZPosition)).SetParent(&object());
}

}  // namespace minigames::GameDrawLine
