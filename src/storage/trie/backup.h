#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "storage/trie/file_system.h"

namespace quorvex {

enum class BackupElement : std::uint8_t {
  kDataWrite = 0,
  kRollbackWrite = 1,
  kHelperWrite = 2,
  kDataRecreated = 3,
  kRollbackRecreated = 4,  // Understood by the restorer; never written.
  kFilesDeleted = 5,
};

// Logs every write to a table file into a folder, one file for each interval of time. BackupRestorer
// plays the log back. Any thread may call.
class Backup {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  struct BackupFileNamesParser {
    // The number of a system table, or of a decimal name; any other name raises std::invalid_argument.
    static std::uint64_t ParseFilename(std::string_view fileName);
    static std::string ParseFilenameBack(std::uint64_t filenumber);
  };

  // Inactive until a folder is set.
  Backup();
  explicit Backup(const std::string& backupFolderName, std::shared_ptr<IFileSystem> files = SystemFiles(),
                  Clock clock = std::chrono::system_clock::now);
  ~Backup();

  bool IsActive() const { return active_; }
  std::string BackupFolderName() const;
  // Creates the folder and activates the backup, or raises BACKUP_FOLDER_CREATE_FAILED.
  void SetBackupFolderName(const std::string& folder);
  std::uint32_t IncrementalBackupFileIntervalMin() const { return interval_minutes_; }
  // Five at the least.
  void SetIncrementalBackupFileIntervalMin(std::uint32_t minutes);

  void WriteBackupElement(std::uint64_t fileNumber, BackupElement type, std::int64_t pos = 0,
                          ByteSpan data = {});
  // Makes the elements written so far durable.
  void Flush();
  // Flushes and closes the current file; a later element opens it again.
  void Dispose();

  // The folder of the engine that feeds it, for the application to read.
  std::string QuorvexFolderName;

 private:
  void ChooseFile();
  // Gives its name, or an empty one.
  std::string MendNewestFile();
  void CloseFile();

  const std::shared_ptr<IFileSystem> files_;
  const Clock clock_;
  std::atomic<bool> active_ = false;
  std::atomic<std::uint32_t> interval_minutes_ = 1440;

  mutable std::mutex mutex_;
  std::string folder_;
  std::unique_ptr<IFile> file_;
  std::int64_t file_start_minute_ = 0;
  std::int64_t file_end_ = 0;
  bool was_written_ = false;
  bool torn_ = false;  // A failed write may have left bytes past `file_end_`.
  bool newest_is_mended_ = false;
};

}  // namespace quorvex
