#pragma once

// Whole-file reading and writing. Nothing here throws, and any thread may call it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A path below the assets folder, which is found from any working directory.
std::string AssetPath(std::string_view relative);
// A path below the running engine's data folder; the folder itself by default.
std::string DataPath(std::string_view relative = {});

// None when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::string& path);
// None, with a logged error, when the asset is missing.
std::optional<std::string> ReadAsset(std::string_view relative);

// Replaces the file by write, sync and rename, making its folders first: whatever happens, it holds the old
// bytes or the new. A failure is logged and gives false.
bool SaveFile(const std::string& path, std::string_view bytes);
// Renames a damaged file to "<path>.damaged", out of the way but not lost, and logs `why`.
void SetAside(const std::string& path, std::string_view why);

bool PathExists(const std::string& path);
bool MakeFolders(const std::string& path);
// Removes a file, or a folder with all that it holds. True when nothing is left there.
bool RemovePath(const std::string& path);
// The full paths of the files directly in `folder`, sorted; none when it is missing.
std::vector<std::string> ListFiles(const std::string& folder);

}  // namespace platform
