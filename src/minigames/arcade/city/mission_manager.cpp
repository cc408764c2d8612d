/*
 * Pays a fixed number of coins per call and shows a pop-up for it under the canvas that Initialize
 * looked up.
 */
#include "minigames/arcade/city/mission_manager.h"

#include "app/services/player_prefs_key.h"
#include "minigames/arcade/city/loader.h"
#include "platform/ui/widget.h"

namespace minigames::DestroySpace {

using namespace platform;

void MissionManager::AddCoin(std::string_view, int) {
  Object* pop_up = Loader::LoadUI("AddCoin");
  if (!pop_up) return;
  // The parent is set first, so the scale and position that follow apply under it.
  pop_up->SetParent(UIParent, Object::Keep::kLocalPose).SetLocalScale(1);
  pop_up->GetOrAdd<Widget>().SetAnchoredPosition(Pos);
  app::PlayerPrefsKey::AddGameCoins(kCoins);
}

}  // namespace minigames::DestroySpace
