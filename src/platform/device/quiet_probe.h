#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "platform/device/descriptor.h"

namespace platform {

// Runs `probe` with standard error closed off. The system's sound and display libraries print a page of
// complaints for each device that they don't find, where one line of ours says all that the user needs.
auto QuietProbe(auto&& probe) {
  struct Restore {
    ~Restore() { dup2(original.Get(), STDERR_FILENO); }
    Descriptor original;
  };
  const Restore restore{Descriptor(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))};
  if (restore.original) dup2(Descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).Get(), STDERR_FILENO);
  return probe();
}

}  // namespace platform
