#pragma once

#include "minigames/puzzles/draw_line/progress/records.h"
#include "platform/core.h"
#include "platform/ui/sprite.h"

namespace minigames::GameDrawLine {

// One level's button.
class TableLevel : public platform::Component {
 public:
  using StarsNumber = GameDrawLine::StarsNumber;

  static inline platform::Handle<TableLevel> wantedLevel;

  int ID = 1;  // -1: taken from the object's name
  StarsNumber starsNumber = StarsNumber::ZERO;

 private:
  void OnStart() override;
};

// Shows the levels of the wanted mission, with their locks and stars, each time it is enabled.
class LevelsTable : public platform::Component {
 public:
  void CreateLevels();
  void SettingUpLevel(TableLevel* button, int ID);
  // Enables only the buttons that are near the middle of the world.
  void OnScroll();
  static void ChangeLevelStatus(TableLevel& button, bool enabled);

  platform::Handle<platform::Object> levelsParent;
  platform::Sprite starOn, starOff;
  // A locked Button with a TableLevel and the children "Lock", "LevelTitle" and "Stars", which holds the
  // pictures "FirstStar", "SecondStar" and "ThirdStar".
  platform::Template levelTemplate;

  std::vector<platform::Handle<TableLevel>> tableLevels;
  int currentLevelID = 0;

 private:
  void OnEnable() override;
  void ShowMission();
};

}  // namespace minigames::GameDrawLine
