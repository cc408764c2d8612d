#pragma once

#include "minigames/puzzles/draw_line/mission.h"

namespace minigames::GameDrawLine {

// Loads the progress when it is created, and locks or opens the scene's missions. The missions and the
// DataManager must be made before it.
class Missions : public platform::Component {
 public:
  void SetLocks();
  void RemoveLocks();
  // Null when there is none.
  static Mission* FindMissionById(int ID, const std::vector<Mission*>& missions);

  bool enableLockFeature = true;

 private:
  void OnCreate() override;
};

}  // namespace minigames::GameDrawLine
