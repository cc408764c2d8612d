#pragma once

#include <string>

#include "platform/device/descriptor.h"

namespace platform {

// Claims a folder for this process, making it if need be, until the lock or the process ends.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);

  // Another process, or another lock, has the folder. One that cannot be opened at all is logged instead.
  bool IsTaken() const { return taken_; }

 private:
  Descriptor folder_;
  bool taken_ = false;
};

}  // namespace platform
