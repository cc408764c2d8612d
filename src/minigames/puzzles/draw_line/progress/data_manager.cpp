#include "minigames/puzzles/draw_line/progress/data_manager.h"

namespace minigames::GameDrawLine {

using namespace platform;

namespace {

struct FileForm {
  const char* extension;
  const char* title;
  std::string (*write)(const MissionList&);
  MissionList (*read)(std::string_view);
};

const FileForm& FormOf(DataManager::SerilizationMethod method) {
  static constexpr FileForm kBinary{".bin", "Binary", ToBinary, FromBinary},
      kXml{".xml", "XML", ToXml, FromXml};
  return method == DataManager::SerilizationMethod::XML ? kXml : kBinary;
}

}  // namespace

void DataManager::InitGameData() {
  needsToSaveNewData = false;
  const MissionList sceneMissionsData = LoadMissionsDataFromScene();
  if (sceneMissionsData.empty()) return;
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
    const bool is_current = saved && saved->levelsData.size() == fresh.levelsData.size();
    needsToSaveNewData |= !is_current;
    merged.push_back(is_current ? *saved : fresh);
  }
  return merged;
}

const MissionData* DataManager::FindMissionDataById(int ID, const MissionList& missions) {
  const auto found = std::ranges::find(missions, ID, &MissionData::ID);
  return found == missions.end() ? nullptr : &*found;
}

void DataManager::ResetGameData() {
  std::optional<MissionList> missions = LoadMissionsFromFile();
  if (!missions) return;
  for (MissionData& mission : *missions) {
    mission.isLocked = mission.ID != 1;
    for (LevelData& level : mission.levelsData) level = {.ID = level.ID, .isLocked = level.ID != 1};
  }
  if (SaveMissionsToFile(*missions)) LogInfo("Game Data has been reset successfully");
}

void DataManager::SettingUpFilePath() {
  filePath = fmt::format("{}/{}{}", GetAndroidFileFolder(), fileName, FormOf(serilizationMethod).extension);
}

std::optional<MissionList> DataManager::LoadMissionsFromFile() {
  SettingUpFilePath();
  if (!PathExists(filePath)) {
    LogInfo("{} is not exists", filePath);
    return std::nullopt;
  }
  const FileForm& form = FormOf(serilizationMethod);
  LogInfo("Loading Data from {} File", form.title);
  try {
    return form.read(ReadFile(filePath).value_or(""));
  } catch (const std::runtime_error& failure) {
    LogError("Exception : {}", failure.what());
    SetAside(filePath, failure.what());
    return std::nullopt;
  }
}

bool DataManager::SaveMissionsToFile(const MissionList& missions) {
  SettingUpFilePath();
  const FileForm& form = FormOf(serilizationMethod);
  LogInfo("Saving Data to {} File", form.title);
  const bool saved = SaveFile(filePath, form.write(missions));
  if (!saved) LogError("Exception : could not write {}", filePath);
  return saved;
}

}  // namespace minigames::GameDrawLine
