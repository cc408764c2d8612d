#pragma once

// The standard library alone, so that the storage tests and benchmarks, which link nothing of ours but
// storage, can have it too.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace testing_support {

// A fresh folder that is removed, with all it holds, with this object.
class TempFolder {
 public:
  explicit TempFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
      : path_(parent / "dino-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("could not make a folder in " + parent.string());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }
  // A path inside it; `folder / ""` ends in a slash.
  std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

 private:
  std::string path_;
};

}  // namespace testing_support
