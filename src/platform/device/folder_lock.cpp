#include "platform/device/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/device/files.h"
#include "platform/device/log.h"

namespace platform {

// The lock is on the folder itself, so it needs no file and works where nothing can be written.
FolderLock::FolderLock(const std::string& folder)
    : folder_(MakeFolders(folder) ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1) {
  if (!folder_) {
    LogError("The folder {} cannot be opened, so nothing will be saved", folder);
    return;
  }
  taken_ = flock(folder_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace platform
