#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace storage_bench {

using testing_support::TempFolder;

struct Seconds {
  double wall = 0;
  double cpu = 0;  // In the process and in the kernel on its behalf.
};

Seconds Time(const std::function<void()>& work);
// Of the wall and the processor times, each on its own.
Seconds Median(std::vector<Seconds> rounds);

// Runs `work` in a child process and gives the most memory, in bytes, that the child held.
std::int64_t PeakMemory(const std::function<void()>& work);

// The size of the files directly in `folder`.
std::int64_t FolderBytes(const std::string& folder);

}  // namespace storage_bench
