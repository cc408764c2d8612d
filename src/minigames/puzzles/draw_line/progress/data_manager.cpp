/*
 * Merges the missions found in the scene with the records saved in a file, and keeps the result in
 * filterdMissionsData. InitGameData reads the scene, then the file, and writes back only when the
 * merge found a difference. Loading and saving go through Load and Save, which take the file form
 * as a parameter and work out the path anew on each access.
 */
#include "minigames/puzzles/draw_line/progress/data_manager.h"

namespace minigames::GameDrawLine {

using namespace platform;

// One way to store the list: a title for the log and a matching pair of functions, so that Load
// and Save need no code of their own for either form.
struct DataManager::FileForm {
  // Only declared here, since the type is incomplete inside its own body; the definitions follow
  // it.
  static const FileForm kBinary, kXml;

  const char* title;
  std::string (*write)(const MissionList&);
  MissionList (*read)(std::string_view);
};
const DataManager::FileForm DataManager::FileForm::kBinary{"Binary", ToBinary, FromBinary};
const DataManager::FileForm DataManager::FileForm::kXml{"XML", ToXml, FromXml};

void DataManager::InitGameData() {
  // The merge only ever raises this flag, so it has to be cleared first.
  needsToSaveNewData = false;
  const MissionList sceneMissionsData = LoadMissionsDataFromScene();
  // Without missions in the scene, neither the file nor the list from an earlier call is touched.
  if (sceneMissionsData.empty()) return;
  // A missing or damaged file counts as an empty list, so every scene mission is taken as new and
  // the file is written.
  filterdMissionsData =
      GetFilterdMissionsData(sceneMissionsData, LoadMissionsFromFile().value_or(MissionList()));
  if (needsToSaveNewData) SaveMissionsToFile(filterdMissionsData);
}

MissionList DataManager::LoadMissionsDataFromScene() {
  LogInfo("Loading Missions Data from Scene");
  MissionList missions;
  for (const Object* object : FindAllWithTag(kMissionTag)) {
    const Mission* mission = object->Get<Mission>();
    const LevelsManager* levels = object->Get<LevelsManager>();
    // The list is still empty when the first mission is added, so that one is open whatever its
    // ID.
    if (mission && levels) missions.push_back({mission->ID, !missions.empty(), GetLevelData(levels->levels)});
  }
  if (missions.empty()) LogInfo("No Mission with 'Mission' tag found");
  return missions;
}

std::vector<LevelData> DataManager::GetLevelData(const std::vector<Level>& levels) {
  std::vector<LevelData> records;
  for (int id = 1; id <= std::ssize(levels); ++id) records.push_back({.ID = id, .isLocked = id != 1});
  return records;
}

MissionList DataManager::GetFilterdMissionsData(const MissionList& sceneMissionsData,
                                                const MissionList& fileMissionsData) {
  MissionList merged;
  for (const MissionData& fresh : sceneMissionsData) {
    const MissionData* saved = FindMissionDataById(fresh.ID, fileMissionsData);
    // A saved record is kept whole or replaced whole. If 15 levels were saved and the scene now
    // has 16, the mission starts again with fresh locks and stars. Missions found only in the file
    // are left out of the result.
    const bool is_current = saved && saved->levelsData.size() == fresh.levelsData.size();
    needsToSaveNewData |= !is_current;
    merged.push_back(is_current ? *saved : fresh);
  }
  return merged;
}

// The pointer leads into `missions`, so it is valid only while that list lives and is not resized.
// The first of several equal IDs wins.
const MissionData* DataManager::FindMissionDataById(int ID, const MissionList& missions) {
  const auto found = std::ranges::find(missions, ID, &MissionData::ID);
  return found == missions.end() ? nullptr : &*found;
}

// Changes the file's records alone; filterdMissionsData keeps its values until InitGameData runs
// again.
void DataManager::ResetGameData() {
  std::optional<MissionList> missions = LoadMissionsFromFile();
  if (!missions) return;
  for (MissionData& mission : *missions) {
    mission.isLocked = mission.ID != 1;
    // Assigning a new record returns the fields not named here, stars among them, to their
    // defaults.
    for (LevelData& level : mission.levelsData) level = {.ID = level.ID, .isLocked = level.ID != 1};
  }
  if (SaveMissionsToFile(*missions)) LogInfo("Game Data has been reset successfully");
}

void DataManager::SettingUpFilePath() {
  const char* extension = serilizationMethod == SerilizationMethod::XML ? ".xml" : ".bin";
  filePath = fmt::format("{}/{}{}", GetAndroidFileFolder(), fileName, extension);
}

std::optional<MissionList> DataManager::LoadMissionsFromFile() {
  return serilizationMethod == SerilizationMethod::XML ? LoadDataFromXMLFile() : LoadDataFromBinaryFile();
}

bool DataManager::SaveMissionsToFile(const MissionList& missions) {
  return serilizationMethod == SerilizationMethod::XML ? SaveDataToXMLFile(&missions)
                                                       : SaveDataToBinaryFile(&missions);
}

std::optional<MissionList> DataManager::LoadDataFromBinaryFile() { return Load(FileForm::kBinary); }
std::optional<MissionList> DataManager::LoadDataFromXMLFile() { return Load(FileForm::kXml); }
bool DataManager::SaveDataToBinaryFile(const MissionList* data) { return Save(FileForm::kBinary, data); }
bool DataManager::SaveDataToXMLFile(const MissionList* data) { return Save(FileForm::kXml, data); }

std::optional<MissionList> DataManager::Load(const FileForm& form) {
  SettingUpFilePath();
  if (!PathExists(filePath)) {
    LogInfo("{} is not exists", filePath);
    return std::nullopt;
  }
  LogInfo("Loading Data from {} File", form.title);
  try {
    return form.read(ReadFile(filePath).value_or(""));
  } catch (const std::runtime_error& failure) {
    LogError("Exception : {}", failure.what());
    // With the damaged file out of the way, the caller goes on as if none had been saved.
    SetAside(filePath, failure.what());
    return std::nullopt;
  }
}

bool DataManager::Save(const FileForm& form, const MissionList* data) {
  SettingUpFilePath();
  if (!data) {
    LogInfo("Data is Null");
    return false;
  }
  LogInfo("Saving Data to {} File", form.title);
  const bool saved = SaveFile(filePath, form.write(*data));
  if (!saved) LogError("Exception : could not write {}", filePath);
  return saved;
}

}  // namespace minigames::GameDrawLine
