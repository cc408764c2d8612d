/*
 * Measures a callback's wall and processor time, the medians of such times, the peak memory of
 * work done in a child process, and the size of a folder's files.
 */
#include "measure.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storage_bench {

Seconds Time(const std::function<void()>& work) {
  const auto wall_start = std::chrono::steady_clock::now();
  const std::clock_t cpu_start = std::clock();
  work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count(),
          static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC};
}

Seconds Median(std::vector<Seconds> rounds) {
  const auto median_of = [&](double Seconds::*part) {
    std::ranges::sort(rounds, {}, part);
    // Four rounds give index 2, the upper of the middle two; with no rounds the access throws.
    return rounds.at(rounds.size() / 2).*part;
  };
  return {median_of(&Seconds::wall), median_of(&Seconds::cpu)};
}

std::int64_t PeakMemory(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      work();
    } catch (...) {
      _exit(EXIT_FAILURE);
    }
    // _exit skips the flush of stdio buffers copied from the parent, which would print pending
    // output twice.
    _exit(EXIT_SUCCESS);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) {
    throw std::runtime_error("the child process failed");
  }
  // Linux gives ru_maxrss in units of 1024 bytes.
  return std::int64_t{usage.ru_maxrss} * 1024;
}

std::int64_t FolderBytes(const std::string& folder) {
  std::int64_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) bytes += file.file_size();
  return bytes;
}

}  // namespace storage_bench
