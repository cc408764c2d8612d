/*
 * Finds the asset and data folders and does the file work on paths below them. Reads and writes go
 * through raw descriptors, while folder work uses std::filesystem with error codes instead of
 * exceptions. SaveFile joins the pieces: it makes the folder, has WriteAndSync fill a draft, and
 * renames that over the target. Failures come back as false, none or an empty list.
 */
#include "platform/device/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/device/descriptor.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The nearest "assets" beside or above the program, which covers a checkout's build folders and a copy
// that was shipped with its assets.
fs::path FindAssetFolder() {
  std::error_code error;
  // For a program at /a/build/app this tries /a/build/assets, /a/assets and /assets, then stops,
  // as "/" has no relative part. If the link cannot be read the path is empty, the loop is skipped
  // and "assets" is taken from the working directory.
  for (fs::path folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
    folder = folder.parent_path();
    if (fs::is_directory(folder / "assets", error)) return folder / "assets";
  }
  return "assets";
}

bool WriteAndSync(const std::string& path, std::string_view bytes) {
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file) return false;
  while (!bytes.empty()) {
    // One write may take just part of the bytes, so the loop drops what was taken and goes on. An
    // interrupted call takes nothing and is tried again.
    const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file.Get()) == 0;
}

}  // namespace

std::string AssetPath(std::string_view relative) {
  // The search runs once, on the first call, and later calls share its result.
  static const fs::path folder = FindAssetFolder();
  return folder / relative;
}

std::string DataPath(std::string_view relative) {
  const std::string& folder = Engine::Current().Config().data_dir;
  if (relative.empty()) return folder;
  return fmt::format("{}{}{}", folder, relative.starts_with('/') ? "" : "/", relative);
}

std::optional<std::string> ReadFile(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return std::nullopt;
  std::string bytes;
  char block[16384];
  // A count of 0 is the end of the file. An interrupted read gives -1, which keeps the loop going
  // without adding anything.
  while (const ssize_t count = read(file.Get(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block, count);
  }
  return bytes;
}

std::optional<std::string> ReadAsset(std::string_view relative) {
  std::optional<std::string> bytes = ReadFile(AssetPath(relative));
  if (!bytes) LogError("The asset {} is missing", relative);
  return bytes;
}

bool SaveFile(const std::string& path, std::string_view bytes) {
  // A bare name such as "a.json" has no parent, so "." stands in for the folder to make and sync.
  const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : ".";
  // The draft lies beside its target because a rename cannot cross file systems.
  const std::string draft = path + ".tmp";
  MakeFolders(folder);
  if (!WriteAndSync(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
    LogError("Could not save {}: {}", path, std::generic_category().message(errno));
    unlink(draft.c_str());
    return false;
  }
  // Syncing the folder puts the rename itself on disk. The new file is already in place, so a
  // failure here does not fail the save.
  if (const Descriptor entry(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); entry)
    fsync(entry.Get());
  return true;
}

void SetAside(const std::string& path, std::string_view why) {
  // A folder cannot be renamed over an earlier one.
  if (PathExists(path)) RemovePath(path + ".damaged");
  const bool moved = rename(path.c_str(), (path + ".damaged").c_str()) == 0;
  LogWarning("{} is damaged ({}) and {}", path, why, moved ? "was set aside" : "could not be set aside");
}

bool PathExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool MakeFolders(const std::string& path) {
  std::error_code error;
  // The returned bool is no use here: it is false for a folder that already exists, which counts
  // as success.
  fs::create_directories(path, error);
  return !error;
}

bool RemovePath(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) paths.push_back(entry->path());
  }
  // The system lists entries in no set order.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace platform
