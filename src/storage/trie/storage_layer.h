/*
 * Gives a table one place to read, write and commit, whether its files are on disk, in memory or
 * on a remote instance. Appended bytes and overwritten bytes wait in separate buffers, while the
 * undo log holds what is needed to take overwrites back. A commit is either one call or two
 * phases, where TransactionalCommit comes first and is then finished or rolled back. The buffers
 * and the undo log are shared state behind one recursive mutex, which a caller can also hold
 * across several calls.
 */
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "storage/trie/memory_storage.h"
#include "storage/trie/region_map.h"
#include "storage/trie/storage.h"
#include "storage/trie/table_device.h"
#include "storage/trie/undo_log.h"

namespace quorvex {

// The storage of a table of any kind: buffered writes and an undo log over a TableDevice.
class StorageLayer final : public IStorage {
 public:
  StorageLayer(std::string fileName, const quorvex::TrieSettings& trieSettings,
               const StorageConfiguration& configuration);
  ~StorageLayer() override;

  const quorvex::TrieSettings& TrieSettings() const override { return settings_; }
  const StorageConfiguration& QuorvexConfiguration() const override { return configuration_; }
  const std::string& Table_FileName() const override { return file_name_; }
  std::int64_t Length() const override { return committed_end_; }
  std::int64_t StorageFixTime() const override { return fix_time_; }

  std::int64_t Table_WriteToTheEnd(ByteSpan data) override;
  void Table_WriteByOffset(std::int64_t offset, ByteSpan data) override;
  Bytes Table_Read(bool useCache, std::int64_t offset, std::size_t quantity) override;
  using IStorage::Table_Read;
  using IStorage::Table_WriteByOffset;

  void Commit() override;
  void Rollback() override;
  void TransactionalCommit() override;
  void TransactionalCommitIsFinished() override;
  void TransactionalRollback() override;

  void RecreateFiles() override;
  void RestoreTableFromTheOtherTable(const std::string& newTableFullPath) override;
  void Table_Dispose() override;

  // Recursive, so a thread that already holds it, as users of TableCore do, can enter methods that
  // lock it again.
  std::recursive_mutex& Mutex() override { return mutex_; }
  std::int64_t ViewEnd(bool useCache) const override;
  ByteSpan Peek(bool useCache, std::int64_t offset, std::size_t quantity, Bytes& scratch) override;

 private:
  using Lock = std::lock_guard<std::recursive_mutex>;

  void Open(const quorvex::TrieSettings& settings);
  IFileSystem& files() const { return *configuration_.FileSystem; }
  void DropBuffers();
  void RequireOpen() const;
  void CheckOverwrite(std::int64_t offset, std::int64_t end) const;
  void WriteData(std::int64_t position, ByteSpan data);
  void WriteOutAppends();
  void WriteOutOverwrites();
  // Everything written becomes durable, with the rollback data still in force.
  void MakeDurable();
  ByteSpan Assemble(bool useCache, std::int64_t offset, std::size_t size, Bytes& scratch);
  void SettleSource(const std::string& path);
  void BackUpDataFile();

  const std::string file_name_;
  const quorvex::TrieSettings settings_;
  const StorageConfiguration configuration_;
  const eStorage kind_;
  const BackupFeed feed_;
  const std::unique_ptr<TableDevice> device_;

  std::recursive_mutex mutex_;
  // Keeps a reference to the device, so it must stay declared after `device_`: members are built
  // in order and destroyed in reverse.
  UndoLog undo_;
  MemoryStorage appends_;  // The bytes that follow the data file's end.
  OverwriteBuffer overwrites_;
  ByteSpan mapped_;  // The data file, while the device offers it and it has not changed.
  std::int64_t file_length_ = 0;
  std::atomic<std::int64_t> committed_end_ = 0;
  // TableCore::RequireFixTime compares this with the time its links were read under. Atomic,
  // because StorageFixTime() reads it without the lock.
  std::atomic<std::int64_t> fix_time_ = 0;
  bool open_ = false;
  bool first_phase_done_ = false;
};

}  // namespace quorvex
