/*
 * Appends each logged change as one element, a length-prefixed head followed by any data, to the
 * file of the current time interval. WriteBackupElement cuts off what a failed write left, lets
 * ChooseFile pick the file and then writes at `file_end_`. Before a file is opened, MendNewestFile
 * cuts a partial element off the newest one if need be, so that a reader can step from length to
 * length. `mutex_` guards the open file and its flags.
 */
#include "storage/trie/backup.h"

#include <charconv>
#include <ctime>

#include "storage/encoding/endian.h"
#include "storage/encoding/exception.h"
#include "storage/trie/backup_format.h"

namespace quorvex {
namespace {

using namespace backup_format;

constexpr std::uint32_t kShortestIntervalMinutes = 5;
constexpr std::chrono::sys_days kFirstInterval = std::chrono::year(1980) / 1 / 1;

struct SystemTable {
  std::string_view name;
  std::int64_t number;
};
constexpr SystemTable kSystemTables[] = {
    {"_QuorvexSchema", -2}, {"_QuorvexTranJrnl", -3}, {"_QuorvexTextIndexer", -4}, {"_QuorvexResources", -5}};

std::string FileNameOf(std::int64_t start_minute) {
  // Minutes are counted from the start of 1980 in UTC, so 1440 gives the digits 19800102000000.
  // With the largest unit first, names sort by time.
  const std::time_t start =
      std::chrono::system_clock::to_time_t(kFirstInterval + std::chrono::minutes(start_minute));
  std::tm parts{};
  gmtime_r(&start, &parts);
  char digits[sizeof "yyyyMMddHHmmss"] = {};
  std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &parts);
  return std::string(kFilePrefix) + digits + std::string(kFileEnding);
}

// An interrupted run may have left half an element, which would misframe everything appended after it.
void CutToWholeElements(IFile& file) {
  std::int64_t end = 0;
  std::array<std::uint8_t, kLengthWidth> field;
  while (file.Read(end, field) == field.size()) {
    const std::uint64_t length = LoadBigEndian(field.data(), field.size());
    const std::int64_t next = end + kLengthWidth + length;
    // The length does not count its own field. One shorter than the smallest head, or reaching
    // past the end of the file, marks where whole elements stop.
    if (length < kShortHead || next > file.Length()) break;
    end = next;
  }
  if (end == file.Length()) return;
  file.Truncate(end);
  file.Sync();
}

Bytes HeadOf(std::uint64_t file_number, BackupElement type, std::int64_t position, std::size_t data_size) {
  const bool is_write = type <= BackupElement::kHelperWrite;
  if (!is_write && type != BackupElement::kDataRecreated && type != BackupElement::kFilesDeleted) {
    throw std::invalid_argument("Unknown type of backup element.");
  }
  Bytes head;
  AppendBigEndian(head, is_write ? kLongHead + data_size : kShortHead, kLengthWidth);
  AppendBigEndian(head, file_number, kNumberWidth);
  head.push_back(static_cast<std::uint8_t>(type));
  if (is_write) Append(head, EncodeOrdered<std::int64_t>(type == BackupElement::kHelperWrite ? 0 : position));
  return head;
}

}  // namespace

std::uint64_t Backup::BackupFileNamesParser::ParseFilename(std::string_view fileName) {
  for (const SystemTable& table : kSystemTables) {
    // The negative numbers wrap to the top of the unsigned range, -2 becoming
    // 18446744073709551614; ParseFilenameBack casts in the same way before it compares.
    if (table.name == fileName) return table.number;
  }
  std::uint64_t number = 0;
  const auto [rest, error] = std::from_chars(fileName.begin(), fileName.end(), number);
  // The whole name must be consumed: "12a" stops at the letter and is refused.
  if (error != std::errc() || rest != fileName.end()) {
    throw std::invalid_argument("\"" + std::string(fileName) + "\" is not the name of a table file.");
  }
  return number;
}

std::string Backup::BackupFileNamesParser::ParseFilenameBack(std::uint64_t filenumber) {
  for (const SystemTable& table : kSystemTables) {
    if (static_cast<std::uint64_t>(table.number) == filenumber) return std::string(table.name);
  }
  return std::to_string(filenumber);
}

Backup::Backup() : files_(SystemFiles()), clock_(std::chrono::system_clock::now) {}

Backup::Backup(const std::string& backupFolderName, std::shared_ptr<IFileSystem> files, Clock clock)
    : files_(std::move(files)), clock_(std::move(clock)) {
  SetBackupFolderName(backupFolderName);
}

Backup::~Backup() = default;

std::string Backup::BackupFolderName() const {
  const std::lock_guard lock(mutex_);
  return folder_;
}

void Backup::SetBackupFolderName(const std::string& folder) {
  const std::lock_guard lock(mutex_);
  CloseFile();
  folder_ = folder;
  // Comes after CloseFile, which may set the flag on behalf of the old folder; the newest file of
  // the new one has not been looked at.
  newest_is_mended_ = false;
  active_ = false;
  try {
    files_->CreateFolder(folder);
  } catch (...) {
    throw QuorvexException::Throw(eQuorvexExceptions::BACKUP_FOLDER_CREATE_FAILED, std::current_exception());
  }
  active_ = true;
}

void Backup::SetIncrementalBackupFileIntervalMin(std::uint32_t minutes) {
  interval_minutes_ = std::max(minutes, kShortestIntervalMinutes);
}

void Backup::WriteBackupElement(std::uint64_t fileNumber, BackupElement type, std::int64_t pos,
                                ByteSpan data) {
  const Bytes head = HeadOf(fileNumber, type, pos, data.size());
  if (type > BackupElement::kHelperWrite) data = {};

  const std::lock_guard lock(mutex_);
  if (torn_) file_->Truncate(file_end_);
  torn_ = false;
  ChooseFile();
  was_written_ = true;
  // Set before the first byte goes out: if either write raises, the flag stays and `file_end_`
  // still marks the last whole element, to which the next call cuts back.
  torn_ = true;
  file_->Write(file_end_, head);
  if (!data.empty()) file_->Write(file_end_ + std::ssize(head), data);
  file_end_ += std::ssize(head) + std::ssize(data);
  torn_ = false;
}

void Backup::Flush() {
  const std::lock_guard lock(mutex_);
  if (was_written_) file_->Sync();
  was_written_ = false;
}

void Backup::Dispose() {
  const std::lock_guard lock(mutex_);
  CloseFile();
}

void Backup::ChooseFile() {
  const std::int64_t minute = std::chrono::floor<std::chrono::minutes>(clock_() - kFirstInterval).count();
  // Rounds down to the start of the interval: minute 1500 with an interval of 1440 gives 1440.
  const std::int64_t start_minute = minute - minute % interval_minutes_;
  // Files are replayed in the order of their names, so a clock set back must not reopen an earlier one.
  if (file_ && start_minute <= file_start_minute_) return;
  CloseFile();

  // A later name already in the folder wins, so that new elements are not replayed before older
  // ones; an empty result loses to the new name.
  const std::string name = std::max(FileNameOf(start_minute), MendNewestFile());
  auto file = files_->Open(JoinPath(folder_, name), FileAccess::kExclusive);
  files_->SyncFolder(folder_);
  // Set only now, so that a failure to open or sync leaves no current file and the next element
  // starts over.
  file_ = std::move(file);
  file_start_minute_ = start_minute;
  file_end_ = file_->Length();
}

std::string Backup::MendNewestFile() {
  std::vector<std::string> names = files_->List(folder_);
  std::erase_if(names, [](const std::string& name) {
    return !name.starts_with(kFilePrefix) || !name.ends_with(kFileEnding);
  });
  if (names.empty()) return {};
  if (!newest_is_mended_) {
    // Taking the last name as the newest needs List to give them in ascending order.
    CutToWholeElements(*files_->Open(JoinPath(folder_, names.back()), FileAccess::kExclusive));
  }
  newest_is_mended_ = true;
  return names.back();
}

void Backup::CloseFile() {
  if (!file_) return;
  // Moved out first, so that `file_` is empty even if Sync raises. A torn end is left for
  // MendNewestFile to cut at the next opening.
  const std::unique_ptr<IFile> file = std::move(file_);
  newest_is_mended_ = !torn_;
  was_written_ = torn_ = false;
  file->Sync();
}

}  // namespace quorvex
