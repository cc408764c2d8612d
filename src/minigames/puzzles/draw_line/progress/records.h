#pragma once

// The saved progress, and its two forms in a file.

#include <string>
#include <string_view>
#include <vector>

namespace minigames::GameDrawLine {

enum class StarsNumber { ZERO, ONE, TWO, THREE };

struct LevelData {
  int ID = 0;  // from 1
  bool isLocked = true;
  StarsNumber starsNumber = StarsNumber::ZERO;

  bool operator==(const LevelData&) const = default;
};

struct MissionData {
  // Null when there is none.
  const LevelData* FindLevelDataById(int id) const;

  int ID = 0;
  bool isLocked = true;
  std::vector<LevelData> levelsData;

  bool operator==(const MissionData&) const = default;
};

using MissionList = std::vector<MissionData>;

// "DLP1" and the number of missions; for each its ID, lock and number of levels; for each of those its ID,
// lock and stars. Every number is four bytes, lowest first.
std::string ToBinary(const MissionList& missions);
std::string ToXml(const MissionList& missions);

// Both throw std::runtime_error for anything that the writers above would not have made.
MissionList FromBinary(std::string_view bytes);
MissionList FromXml(std::string_view text);

}  // namespace minigames::GameDrawLine
