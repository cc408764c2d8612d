#pragma once

#include <optional>

#include "minigames/puzzles/draw_line/level.h"
#include "platform/core.h"

namespace minigames::GameDrawLine {

// The service that holds the run, which goes on through every reload of the scene.
struct GameDrawLineData {
  int Current_Big_Level = 0;        // the mission, from 0
  int Current_Big_Level_Count = 0;  // its levels
  int Wantlevel_id = 1;             // the level, from 1
  int Current_Cup = 0;              // levels solved
  int Current_Coin = 0;             // not yet paid
};

struct LevelsManager : platform::Component {
  static constexpr int rowsLimit = 12, colsLimit = 12;

  int numberOfRows = 5, numberOfCols = 5;
  std::vector<Level> levels;
  platform::TextureRef defaultSprite;
  bool createRandomColor = true;
};

// On an object named "Mission-1", "Mission-2" and so on, beside a LevelsManager.
class Mission : public platform::Component {
 public:
  static inline platform::Handle<Mission> wantedMission;

  // Takes its number from the object's name and its size from the levels, and shows its title and colour.
  void InitMission();

  int ID = -1;
  bool isLocked = true;
  platform::Color missionColor;
  std::string missionTitle = kUntitled;
  int rowsNumber = 0, colsNumber = 0;
  platform::Handle<LevelsManager> levelsManagerComponent;

 private:
  static constexpr char kUntitled[] = "New Mission";

  void OnCreate() override { InitMission(); }
};

// Marks where missions are authored. It does nothing in the app.
struct MissionCreator : platform::Component {};

// The number between the first "-" of a name and the next, if any.
std::optional<int> NumberInName(std::string_view name);

// The first direct child with that tag, or null.
platform::Object* FindChildByTag(const platform::Object* theParent, std::string_view childTag);

}  // namespace minigames::GameDrawLine
