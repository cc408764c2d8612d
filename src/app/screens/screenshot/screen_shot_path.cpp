/*
 * Finds and stores files across a list of folders, in the order of the list. Reading stops at the
 * first folder that has the file, and saving stops at the first write that succeeds, with each
 * failed one logged.
 */
#include "app/screens/screenshot/screen_shot_path.h"

#include "platform/device/files.h"
#include "platform/device/log.h"

namespace app {

using namespace platform;

namespace {

bool TrySave(const std::string& path, std::string_view data) {
  const std::string folder = path.substr(0, path.rfind('/'));
  if (!PathExists(folder)) LogInfo("creating directory: {}", folder);
  if (SaveFile(path, data)) return true;
  LogWarning("couldn't save data to: {}", path);
  return false;
}

}  // namespace

ScreenShotPath::ScreenShotPath() : persistentDataPaths{DataPath()} {}

std::optional<std::string> ScreenShotPath::persistentDataPath() const {
  if (persistentDataPaths.empty()) return {};
  return persistentDataPaths.front();
}

std::optional<std::string> ScreenShotPath::GetPersistentFile(const std::string& relativePath) const {
  // An empty name would otherwise match the first folder that exists, instead of a file.
  if (relativePath.empty()) return {};
  for (const std::string& folder : persistentDataPaths) {
    if (const std::string path = folder + "/" + relativePath; PathExists(path)) return path;
  }
  return {};
}

bool ScreenShotPath::SaveData(const std::string& relativePath, std::string_view data) const {
  // Writing over the copy that is already found avoids a second one in another folder, which could
  // hide it from later lookups. If that write fails, the loop still tries every folder.
  if (const auto existing = GetPersistentFile(relativePath); existing && TrySave(*existing, data))
    return true;
  for (const std::string& folder : persistentDataPaths) {
    if (TrySave(folder + "/" + relativePath, data)) return true;
  }
  LogWarning("couldn't save data to any persistent data path");
  return false;
}

}  // namespace app
