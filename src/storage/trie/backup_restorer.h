#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/trie/file_system.h"

namespace quorvex {

// Rebuilds a database folder from the files that a Backup wrote. No engine may have that folder open.
class BackupRestorer {
 public:
  struct BackupRestorationProcess {
    int ReadinessInProcent = 0;
    bool Finished = false;
  };

  std::string DataBaseFolder;
  std::string BackupFolder;
  // Each is told of 0 percent, of every change, and of the end.
  std::vector<std::function<void(const BackupRestorationProcess&)>> OnRestore;
  std::shared_ptr<IFileSystem> FileSystem = SystemFiles();

  // Runs on the calling thread. A damaged element raises QuorvexException.
  void StartRestoration();

 private:
  void Report(int percent, bool finished) const;
};

}  // namespace quorvex
