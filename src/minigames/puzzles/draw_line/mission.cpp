/*
 * Sets up a mission from its scene object: the ID comes from the object's name, the grid size and
 * a default title from the LevelsManager beside it, and the colour and title then go to the
 * object's graphic and label.
 */
#include "minigames/puzzles/draw_line/mission.h"

#include <charconv>

#include "platform/ui/label.h"

namespace minigames::GameDrawLine {

using namespace platform;

void Mission::InitMission() {
  const std::optional<int> number = NumberInName(object().Name());
  // This does not stop the setup; the mission goes on with ID 0.
  if (!number) LogError("Invalid Mission Name");
  ID = number.value_or(0);

  levelsManagerComponent = object().Get<LevelsManager>();
  if (levelsManagerComponent) {
    rowsNumber = std::min(levelsManagerComponent->numberOfRows, LevelsManager::rowsLimit);
    colsNumber = std::min(levelsManagerComponent->numberOfCols, LevelsManager::colsLimit);
    // A title that was set by hand stays; otherwise a grid of 5 rows and 5 columns gives "5x5".
    if (missionTitle.empty() || missionTitle == kUntitled)
      missionTitle = fmt::format("{}x{}", rowsNumber, colsNumber);
  }
  LogInfo("Setting up Mission <b>{}</b> of ID {}", missionTitle, ID);

  if (Graphic* image = object().Get<Graphic>()) image->color = missionColor;
  const Object* title = object().Child("Title");
  if (Label* label = title ? title->Get<Label>() : nullptr) label->SetText(missionTitle);
}

std::optional<int> NumberInName(std::string_view name) {
  const size_t dash = name.find('-');
  if (dash == name.npos) return std::nullopt;
  name.remove_prefix(dash + 1);
  name = name.substr(0, name.find('-'));
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole part must be a number: "Mission-12-b" gives 12, while "Mission-4x" and "Mission-"
  // give none.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return number;
}

Object* FindChildByTag(const Object* theParent, std::string_view childTag) {
  if (!theParent || childTag.empty()) return nullptr;
  const auto found = std::ranges::find(theParent->Children(), childTag, &Object::Tag);
  return found == theParent->Children().end() ? nullptr : *found;
}

}  // namespace minigames::GameDrawLine
