#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "storage/encoding/bytes.h"
#include "storage/trie/ltrie_cursor.h"
#include "storage/trie/ltrie_row.h"
#include "storage/trie/read_root.h"
#include "storage/trie/storage.h"
#include "storage/trie/transactable.h"

namespace quorvex {

class LTrieGenerationMap;
class NestedTableInternal;
class NestedTablesCoordinator;
struct TableCore;

struct AddResult {
  Link link = kNoLink;
  std::int64_t valueStartPtr = -1;  // The offset of the value, if one was written.
  bool WasUpdated = false;          // The key existed.
};

struct RemoveResult {
  bool WasRemoved = false;
  NullableBytes deletedValue;
};

// One table: an ordered map from keys of up to 65,535 bytes to values that may be null. It must be owned by
// a std::shared_ptr, which its rows and walks share.
//
// One thread at a time writes and commits; any thread may read meanwhile. A read with `useCache` true sees
// the latest commit, one with `useCache` false the writer's changes as well. With `lazy` true a row's value
// is left to be read on demand. A failed write rolls the whole table back before the error is passed on.
class LTrie : public ITransactable, public std::enable_shared_from_this<LTrie> {
 public:
  static constexpr std::size_t kMaxKeyLength = 65535;
  static constexpr std::uint32_t kMaxTableIndex = 33'554'430;

  static std::shared_ptr<LTrie> Open(const std::string& fileName, const TrieSettings& trieSettings,
                                     const StorageConfiguration& configuration, std::string tableName = {});
  explicit LTrie(std::unique_ptr<IStorage> storage);
  ~LTrie() override;

  AddResult Add(ByteSpan key, NullableByteSpan value, bool dontUpdateIfExists = false);
  // Writes `value` into the key's value at `startIndex`; a gap is filled with zeros.
  AddResult AddPartially(ByteSpan key, NullableByteSpan value, std::uint32_t startIndex);
  RemoveResult Remove(ByteSpan key, bool retrieveDeletedValue = false);
  // Re-creation takes effect at once and cannot be rolled back. A nested table ignores the flag.
  void RemoveAll(bool withFileRecreation);
  // Gives the link of the new record, or kNoLink when `oldKey` does not exist.
  Link ChangeKey(ByteSpan oldKey, ByteSpan newKey);

  // A key that begins a longer one may come without its value even when `lazy` is false: use GetFullValue.
  LTrieRow GetKey(ByteSpan key, RootChoice from, bool lazy);
  // Null for a null value and for a key that does not exist.
  NullableBytes GetValue(ByteSpan key, bool useCache);
  // The row of a link that a write or a row gave. Nothing checks that the key still has this record.
  LTrieRow GetDirect(Link link, bool useCache, bool lazy);
  std::uint64_t Count(RootChoice from);
  // The root of the latest commit; none when the table is not operable. Reading from it raises
  // TABLE_WAS_CHANGED_LINKS_ARE_NOT_ACTUAL once the files were re-created or replaced.
  std::optional<ReadRoot> GetTrieReadNode();
  // Writes the nodes that the writer has changed, as every read of its view does first.
  void SaveGenerationMap();

  // The root is chosen at the call; nodes and records are read step by step.
  LTrieCursor Iterate(KeyRange range, RootChoice from, bool lazy);
  // Each kind of KeyRange by name.
  LTrieCursor IterateForward(RootChoice from, bool lazy);
  LTrieCursor IterateForwardStartFrom(Bytes key, bool includeStartKey, RootChoice from, bool lazy);
  LTrieCursor IterateForwardFromTo(Bytes startKey, Bytes stopKey, bool includeStartKey, bool includeStopKey,
                                   RootChoice from, bool lazy);
  LTrieCursor IterateForwardSkip(std::uint64_t skippingQuantity, RootChoice from, bool lazy);
  LTrieCursor IterateForwardSkipFrom(Bytes key, std::uint64_t skippingQuantity, RootChoice from, bool lazy);
  LTrieCursor IterateForwardStartsWith(Bytes startKey, RootChoice from, bool lazy);
  LTrieCursor IterateForwardStartsWithClosestToPrefix(Bytes startKey, RootChoice from, bool lazy);
  LTrieCursor IterateBackward(RootChoice from, bool lazy);
  LTrieCursor IterateBackwardStartFrom(Bytes key, bool includeStartKey, RootChoice from, bool lazy);
  LTrieCursor IterateBackwardFromTo(Bytes startKey, Bytes stopKey, bool includeStartKey, bool includeStopKey,
                                    RootChoice from, bool lazy);
  LTrieCursor IterateBackwardSkip(std::uint64_t skippingQuantity, RootChoice from, bool lazy);
  LTrieCursor IterateBackwardSkipFrom(Bytes key, std::uint64_t skippingQuantity, RootChoice from, bool lazy);
  LTrieCursor IterateBackwardStartsWith(Bytes startKey, RootChoice from, bool lazy);
  LTrieCursor IterateBackwardStartsWithClosestToPrefix(Bytes startKey, RootChoice from, bool lazy);
  // A row that does not exist when the table is empty.
  LTrieRow IterateForwardForMinimal(RootChoice from, bool lazy);
  LTrieRow IterateBackwardForMaximal(RootChoice from, bool lazy);

  // Writes a block outside any row, over the block of `initialPtr` if that has room. Gives the 16-byte
  // pointer to keep. Anything but such a pointer counts as none.
  Bytes InsertDataBlock(ByteSpan initialPtr, NullableByteSpan data);
  NullableBytes SelectDataBlock(ByteSpan initialPtr, bool useCache);

  // Opens the nested table in slot `tableIndex` of the row's value; `insertTable` creates the row and the
  // slot as needed. Null when there is no such slot. Each table given needs one CloseTable().
  std::shared_ptr<NestedTableInternal> GetTable(ByteSpan key, std::uint32_t tableIndex, bool insertTable,
                                                bool useCache);
  // Ends one opening of every open nested table; none is released before the next commit or rollback.
  void CloseAll();

  // These act on the top-level table with all its nested tables, whichever of them is called.
  void Commit();
  void RollBack();
  void SingleCommit() override { Commit(); }
  void SingleRollback() override { RollBack(); }
  void ITRCommit() override;
  // After a failure the table is not operable and its files are left as they are.
  void ITRCommitFinished() override;
  void ITRRollBack() override;
  void TransactionIsFinished(ThreadId transactionThreadId) override;
  void ModificationThreadId(ThreadId transactionThreadId) override;
  // Replaces the content as IStorage does; uncommitted changes and nested tables end with the old content.
  void RestoreTableFromTheOtherTable(const std::string& newTableFullPath);
  // From now on nothing is read, written, committed or rolled back.
  void SetNotOperable();

  // Closes the table and its nested tables, dropping what is not committed. Never raises.
  void Dispose();

  std::string TableName() const override;
  void SetTableName(std::string name) override;
  IStorage& Storage() const;
  bool TableIsOperable() const;
  void CheckTableIsOperable() const;
  bool TableIsModified() const { return modified_; }
  // Grows whenever changes are committed or rolled back, and when the files are replaced.
  std::int64_t DtTableFixed() const;
  // While false, nodes, whole values and data blocks are appended instead of rewritten in place.
  bool OverWriteIsAllowed() const;
  void SetOverWriteIsAllowed(bool allowed);

 private:
  friend class LTrieCursor;
  friend class LTrieRow;
  friend class NestedTableInternal;
  friend class NestedTablesCoordinator;

  using Lock = std::lock_guard<std::recursive_mutex>;

  // A nested table, which shares its master's core.
  explicit LTrie(std::shared_ptr<TableCore> core);

  // What a nested table does differently.
  virtual LTrieRootNode RootOf(bool useCache);
  virtual void BeginWrite();
  virtual bool IsAttached() const { return true; }
  virtual void ReleaseIfUnused() {}

  bool IsMaster() const;
  LTrie& Master() const;
  template <class Walk>
  auto Write(Walk walk);
  LTrieRootNode ChosenRoot(RootChoice from);
  LTrieRow EmptyRow();
  LTrieRow FirstRow(Direction direction, RootChoice from, bool lazy);
  // The offset of the 64 bytes at `shift` in the key's value, or 0 when the value does not hold them.
  std::int64_t FindSlot(ByteSpan key, std::uint32_t shift, bool useCache);

  // The opening of every commit and rollback step; null when there is nothing to do.
  LTrie* ModifiedMaster();
  void RecreateFiles();
  void WriteRoots(std::int64_t root_start);
  void MarkCommitted();
  void UndoChanges();
  void ReloadRoot();

  const std::shared_ptr<TableCore> core_;
  const std::unique_ptr<LTrieGenerationMap> writer_;
  const std::unique_ptr<NestedTablesCoordinator> nested_;
  LTrieRootNode committed_root_;
  std::atomic<bool> modified_ = false;
  std::atomic<bool> disposed_ = false;
};

}  // namespace quorvex
