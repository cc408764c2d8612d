#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace storage_bench {

struct Seconds {
  double wall = 0;
  double cpu = 0;  // In the process and in the kernel on its behalf.
};

Seconds Time(const std::function<void()>& work);
// Of the wall and the processor times, each on its own.
Seconds Median(std::vector<Seconds> rounds);

// Runs `work` in a child process and gives the most memory, in bytes, that the child held.
std::int64_t PeakMemory(const std::function<void()>& work);

// A new, empty folder that is removed with all it holds.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::filesystem::path& parent);
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::string& path() const { return path_; }
  std::int64_t Bytes() const;

 private:
  std::string path_;
};

}  // namespace storage_bench
