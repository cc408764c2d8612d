#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "storage/encoding/endian.h"
#include "storage/trie/trie_settings.h"

namespace quorvex {

// One table's bytes: a growable space with appends, overwrites, commit and rollback.
//
// There are two views. The live view (`useCache` false) shows everything written so far; the committed view
// (`useCache` true) shows the bytes as of the last commit. Any thread may call.
class IStorage {
 public:
  virtual ~IStorage() = default;

  // As they were given at the opening.
  virtual const quorvex::TrieSettings& TrieSettings() const = 0;
  virtual const StorageConfiguration& QuorvexConfiguration() const = 0;
  virtual const std::string& Table_FileName() const = 0;
  // The committed end.
  virtual std::int64_t Length() const = 0;
  // Grows whenever the content is replaced as a whole, which makes every earlier offset meaningless.
  virtual std::int64_t StorageFixTime() const = 0;

  // Gives the offset of the first appended byte.
  virtual std::int64_t Table_WriteToTheEnd(ByteSpan data) = 0;
  virtual void Table_WriteByOffset(std::int64_t offset, ByteSpan data) = 0;
  // Gives fewer bytes when the view ends first; starting past its end raises std::overflow_error.
  virtual Bytes Table_Read(bool useCache, std::int64_t offset, std::size_t quantity) = 0;
  // The same at a stored pointer: a big-endian offset of 1 to 8 bytes.
  void Table_WriteByOffset(ByteSpan pointer, ByteSpan data) { Table_WriteByOffset(OffsetOf(pointer), data); }
  Bytes Table_Read(bool useCache, ByteSpan pointer, std::size_t quantity) {
    return Table_Read(useCache, OffsetOf(pointer), quantity);
  }

  virtual void Commit() = 0;
  // Undoes the overwrites since the last commit. Appended bytes stay.
  virtual void Rollback() = 0;
  // First phase: everything is durable, yet a rollback or the next opening still undoes it.
  virtual void TransactionalCommit() = 0;
  virtual void TransactionalCommitIsFinished() = 0;
  virtual void TransactionalRollback() = 0;

  // Empties the table, at once and for good.
  virtual void RecreateFiles() = 0;
  // Moves another, closed table's data file over this one. A source that is missing, in use or this table
  // itself is refused before anything changes.
  virtual void RestoreTableFromTheOtherTable(const std::string& newTableFullPath) = 0;
  // Closes the files and drops what is not committed.
  virtual void Table_Dispose() = 0;

  // Every operation above takes this lock. Holding it makes several of them one step, and is required
  // for the two below.
  virtual std::recursive_mutex& Mutex() = 0;
  virtual std::int64_t ViewEnd(bool useCache) const = 0;
  // Table_Read that copies (into `scratch`) only where it must, and gives nothing past the view's end.
  // The result is valid until the next call of any operation.
  virtual ByteSpan Peek(bool useCache, std::int64_t offset, std::size_t quantity, Bytes& scratch) = 0;

 private:
  static std::int64_t OffsetOf(ByteSpan pointer) { return LoadBigEndian(pointer.data(), pointer.size()); }
};

// Opens or creates the table on the disk, in memory or on the remote side, as the settings choose.
std::unique_ptr<IStorage> OpenStorage(const std::string& fileName, const TrieSettings& trieSettings,
                                      const StorageConfiguration& configuration);

// Durably deletes a closed table's three files, in an order that is safe to interrupt.
void DeleteTableFiles(IFileSystem& files, const std::string& fileName);

// Ticks of 100 ns since the year 1, but always above every earlier result.
std::int64_t NextChangeStamp();

}  // namespace quorvex
