#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The service that knows the folders in which pictures can be kept, best first. On a desktop that is the
// data folder alone; a phone port lists its storage cards here.
struct ScreenShotPath {
  ScreenShotPath();

  std::optional<std::string> persistentDataPath() const;
  // The full path of the file in the first folder that has it.
  std::optional<std::string> GetPersistentFile(const std::string& relativePath) const;
  // Replaces the file where it already is, or else saves it in the first folder that takes it. A failed
  // write leaves the old file as it was.
  bool SaveData(const std::string& relativePath, std::string_view data) const;

  std::vector<std::string> persistentDataPaths;
};

}  // namespace app
