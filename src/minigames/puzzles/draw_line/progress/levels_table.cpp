/*
 * Builds the table of level buttons for the mission in Mission::wantedMission. On enabling,
 * CreateLevels replaces the old buttons and fills each from the records in DataManager, then
 * ShowMission sets the title and colours. DataManager must therefore have merged its records
 * before the table is enabled. Scrolling later switches buttons on and off by their height.
 */
#include "minigames/puzzles/draw_line/progress/levels_table.h"

#include "minigames/puzzles/draw_line/progress/data_manager.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace minigames::GameDrawLine {

using namespace platform;

namespace {

constexpr float kShownReach = 8;
constexpr const char* kStarPaths[] = {"Stars/FirstStar", "Stars/SecondStar", "Stars/ThirdStar"};

// Throws when the object or its component is missing.
template <class T>
T& PartOf(const Handle<Object>& object) {
  // Wrapping the plain pointer in a Handle makes a missing component throw as a missing object
  // does, instead of giving a null reference.
  return *Handle(object->Get<T>());
}

}  // namespace

void TableLevel::OnStart() {
  // A name without a number leaves -1 in place.
  if (ID == -1) ID = NumberInName(object().Name()).value_or(ID);
}

void LevelsTable::OnEnable() {
  try {
    // Comes first so that the new buttons exist when ShowMission looks for buttons to colour.
    CreateLevels();
    ShowMission();
  } catch (const std::exception&) {
    LogError("Make sure you selected a mission");
  }
}

void LevelsTable::ShowMission() {
  const Mission& mission = *Mission::wantedMission;
  PartOf<Label>(FindObject("TopTitle"))
      .SetText(mission.missionTitle.empty() ? "Mission Title" : mission.missionTitle);
  for (Object* button : FindAllWithTag("TableLevel")) PartOf<Graphic>(button).color = mission.missionColor;
}

void LevelsTable::CreateLevels() {
  // The exchange empties the member before anything is destroyed, so the table holds no old
  // buttons if a later step throws.
  for (const TableLevel* old : std::exchange(tableLevels, {})) {
    if (old) old->object().DestroyNow();
  }
  const int count = static_cast<int>(Mission::wantedMission->levelsManagerComponent->levels.size());
  for (int id = 1; id <= count; ++id) {
    TableLevel& button =
        PartOf<TableLevel>(Instantiate(levelTemplate, *levelsParent).SetName(fmt::format("Level-{}", id)));
    // Has to be set before SettingUpLevel, which finds the record by the button's own ID.
    button.ID = id;
    SettingUpLevel(&button, id);
    tableLevels.emplace_back(button);
  }
  Log(LogLevel::kInfo, count > 0 ? "New levels have been created" : "There are no Levels in this Mission");
}

// The template starts out locked, so each early return, for a missing record as for a locked
// level, leaves the button locked.
void LevelsTable::SettingUpLevel(TableLevel* button, int ID) {
  if (!button) return;
  const MissionData* mission = DataManager::FindMissionDataById(Mission::wantedMission->ID,
                                                                DataManager::Instance->filterdMissionsData);
  if (!mission) return LogInfo("Null MissionData");
  const LevelData* level = mission->FindLevelDataById(button->ID);
  if (!level) return LogInfo("Null LevelData");
  if (level->isLocked) return;

  const auto child = [button](std::string_view path) { return Handle(button->object().Child(path)); };
  PartOf<Button>(button->object()).SetInteractable(true);
  child("Stars")->SetActive(true);
  child("Lock")->SetActive(false);
  PartOf<Label>(child("LevelTitle")->SetActive(true)).SetText(std::to_string(ID));
  button->starsNumber = level->starsNumber;
  // Counts from 0, so a starsNumber of 2 lights stars 0 and 1 and leaves the third off.
  for (int star = 0; star < std::ssize(kStarPaths); ++star)
    PartOf<Picture>(child(kStarPaths[star])).sprite =
        star < static_cast<int>(level->starsNumber) ? starOn : starOff;
}

void LevelsTable::OnScroll() {
  for (TableLevel* button : tableLevels) {
    const float y = button->object().Position().y;
    // The lower bound is included and the upper is not: a button at -8 is enabled, one at 8 is
    // not.
    ChangeLevelStatus(*button, y >= -kShownReach && y < kShownReach);
  }
}

// Switches components and leaves the object itself active, so OnScroll can enable it again once
// its position is back in range.
void LevelsTable::ChangeLevelStatus(TableLevel& button, bool enabled) {
  PartOf<Button>(button.object()).SetEnabled(enabled);
  for (Graphic* graphic : button.object().AllInChildren<Graphic>()) graphic->SetEnabled(enabled);
}

}  // namespace minigames::GameDrawLine
