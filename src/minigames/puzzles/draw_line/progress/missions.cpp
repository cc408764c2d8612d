/*
 * Applies the saved locks to the missions of the scene when it is created, or opens them all if
 * the lock feature is off. The records are merged first, because SetLocks reads the merged list.
 */
#include "minigames/puzzles/draw_line/progress/missions.h"

#include "minigames/puzzles/draw_line/progress/data_manager.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"

namespace minigames::GameDrawLine {

using namespace platform;

namespace {

void SetLocked(Mission& mission, bool locked) {
  mission.isLocked = locked;
  // Each state changes one thing: locking disables the button, opening hides the lock picture. The
  // scene must therefore supply a usable button and a visible lock.
  if (Button* button = mission.object().Get<Button>(); button && locked) button->SetInteractable(false);
  const Object* lock = mission.object().Child("Lock");
  if (Graphic* image = lock ? lock->Get<Graphic>() : nullptr; image && !locked) image->SetEnabled(false);
}

}  // namespace

void Missions::OnCreate() {
  DataManager::Instance->InitGameData();
  enableLockFeature ? SetLocks() : RemoveLocks();
}

void Missions::SetLocks() {
  const std::vector<Mission*> missions = FindAll<Mission>();
  for (const MissionData& record : DataManager::Instance->filterdMissionsData) {
    // Records without a mission are skipped.
    if (Mission* mission = FindMissionById(record.ID, missions)) SetLocked(*mission, record.isLocked);
  }
}

void Missions::RemoveLocks() {
  for (Mission* mission : FindAll<Mission>()) SetLocked(*mission, false);
}

Mission* Missions::FindMissionById(int ID, const std::vector<Mission*>& missions) {
  const auto found = std::ranges::find(missions, ID, &Mission::ID);
  return found == missions.end() ? nullptr : *found;
}

}  // namespace minigames::GameDrawLine
