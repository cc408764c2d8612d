#pragma once

#include "minigames/puzzles/draw_line/mission.h"
#include "minigames/puzzles/draw_line/progress/records.h"
#include "platform/device/files.h"
#include "platform/scene/persistent.h"

namespace minigames::GameDrawLine {

// Keeps the file of locks and stars in step with the missions of the scene.
class DataManager : public platform::Persistent<DataManager> {
 public:
  using MissionData = GameDrawLine::MissionData;
  using LevelData = GameDrawLine::LevelData;
  enum class SerilizationMethod { BINARY, XML };

  static constexpr char kMissionTag[] = "GameTag4";

  // Merges the scene's missions with the file, and writes that when it is new or out of date.
  void InitGameData();
  // In the file, opens mission 1 and each first level, locks the rest and clears the stars.
  void ResetGameData();

  // The objects tagged as missions: the first is open, as is the first level of each.
  static MissionList LoadMissionsDataFromScene();
  static std::vector<LevelData> GetLevelData(const std::vector<Level>& levels);
  // Null when there is none.
  static const MissionData* FindMissionDataById(int ID, const MissionList& missions);

  // Both use the form that `serilizationMethod` names.
  std::optional<MissionList> LoadMissionsFromFile();
  bool SaveMissionsToFile(const MissionList& missions);

  // None when the file is missing; or damaged, which is logged, and the file set aside.
  std::optional<MissionList> LoadDataFromBinaryFile();
  std::optional<MissionList> LoadDataFromXMLFile();
  // False, with a log line, when there is no data or it could not be written.
  bool SaveDataToBinaryFile(const MissionList* data);
  bool SaveDataToXMLFile(const MissionList* data);

  // Every device gives the app one folder for what it saves.
  static std::string GetAndroidFileFolder() { return platform::DataPath(); }
  static std::string GetIPhoneFileFolder() { return platform::DataPath(); }
  static std::string GetWP8FileFolder() { return platform::DataPath(); }
  static std::string GetOthersFileFolder() { return platform::DataPath(); }

  std::string fileName = "draw-lines";
  SerilizationMethod serilizationMethod = SerilizationMethod::BINARY;
  std::string filePath;  // of the last access
  MissionList filterdMissionsData;

 private:
  struct FileForm;

  void OnCreate() override { KeepFirstInstance(); }
  void SettingUpFilePath();
  std::optional<MissionList> Load(const FileForm& form);
  bool Save(const FileForm& form, const MissionList* data);
  // Sets `needsToSaveNewData` when the file lacks a mission or has it with another number of levels.
  MissionList GetFilterdMissionsData(const MissionList& sceneMissionsData,
                                     const MissionList& fileMissionsData);

  bool needsToSaveNewData = false;
};

}  // namespace minigames::GameDrawLine
