#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "storage/trie/backup.h"
#include "storage/trie/region_map.h"
#include "storage/trie/table_device.h"

namespace quorvex {

// Where one table's writes are repeated for the incremental backup. Without a backup it does nothing.
struct BackupFeed {
  std::shared_ptr<Backup> backup;
  std::uint64_t file_number = 0;

  void Send(BackupElement type, std::int64_t position, ByteSpan data) const {
    if (backup) backup->WriteBackupElement(file_number, type, position, data);
  }
  void Flush() const {
    if (backup) backup->Flush();
  }
};

// The rollback file and its helper. The rule they keep: before a byte of the data file is overwritten, its
// prior value is durable in the rollback file, within the length that the helper durably marks as valid.
// A commit holds from the moment the helper is durably zero.
class UndoLog {
 public:
  // `error_prefix` starts the text of the error about an unknown record.
  UndoLog(TableDevice& device, BackupFeed feed, std::string error_prefix = {});

  // Settles what the last opener left unfinished: it is undone, or kept if `keep` is set. With `confirm`, a
  // helper that reads as zero is not trusted to be so durably.
  void Recover(bool keep, bool confirm = false);
  // Durably saves the prior bytes of `regions`, as far as they are not saved yet.
  void Save(const RegionMap<Bytes>& regions);
  // Writes the saved bytes back, durably.
  void Undo();
  // Drops the saved bytes. This is the commit point.
  void Discard();
  // For files that have been deleted.
  void Forget();

  bool Covers(std::int64_t begin, std::int64_t end) const {
    return !saved_.empty() && !Overlapping(saved_, begin, end).empty();
  }
  // Copies the saved bytes over `bytes`, which were read from the data file at `offset`.
  void LayOver(std::int64_t offset, MutableByteSpan bytes) const;

 private:
  struct Saved {
    std::int64_t position;  // In the rollback file.
    std::int64_t length;
    std::int64_t size() const { return length; }
  };

  void Replay(std::int64_t valid_end);
  // Applies the whole records at the start of `records`; gives the number of bytes they took.
  std::size_t ReplayRecords(ByteSpan records);
  void WriteBack(std::int64_t offset, ByteSpan prior);
  void SetHelper(std::int64_t valid_end);

  TableDevice& device_;
  const BackupFeed feed_;
  const std::string error_prefix_;
  RegionMap<Saved> saved_;
  std::int64_t valid_end_ = 0;
  // What the helper durably holds; unknown after a failed attempt to change it.
  std::optional<std::int64_t> helper_ = 0;
};

}  // namespace quorvex
