/*
 * Puts the reads and writes of a table on top of its writer, its nested tables and a core that it
 * shares with them. Changes to keys run through Write, which takes the core's lock, marks the
 * table modified and rolls back if the change fails. Key reads first pick a root and then follow
 * links from it; the writer's root is given out only after its changed nodes are saved. Changes
 * that move or drop a value also tell the nested tables, whose roots lie inside that value. The
 * mutex is recursive, so these methods can call one another while holding it.
 */
#include "storage/trie/ltrie.h"

#include "storage/trie/generation_map.h"
#include "storage/trie/nested_table_internal.h"
#include "storage/trie/nested_tables_coordinator.h"
#include "storage/trie/table_core.h"

namespace quorvex {

std::shared_ptr<LTrie> LTrie::Open(const std::string& fileName, const TrieSettings& trieSettings,
                                   const StorageConfiguration& configuration, std::string tableName) {
  auto trie = std::make_shared<LTrie>(OpenStorage(fileName, trieSettings, configuration));
  trie->SetTableName(std::move(tableName));
  return trie;
}

LTrie::LTrie(std::shared_ptr<TableCore> core)
    : core_(std::move(core)),
      writer_(std::make_unique<LTrieGenerationMap>(core_->cache)),
      nested_(std::make_unique<NestedTablesCoordinator>(*this)) {}

LTrie::LTrie(std::unique_ptr<IStorage> storage) : LTrie(std::make_shared<TableCore>(std::move(storage))) {
  // The delegated constructor has finished by now, so if loading the root throws, the destructor
  // still runs. With `master` already set, Dispose then closes the storage as well.
  core_->master = this;
  try {
    const Lock lock(core_->mutex);
    ReloadRoot();
  } catch (...) {
    throw QuorvexException("LTrie init failed: ; Exception: " + DescribeError(std::current_exception()),
                           std::current_exception());
  }
}

LTrie::~LTrie() { Dispose(); }

void LTrie::Dispose() {
  const Lock lock(core_->mutex);
  if (disposed_.exchange(true)) return;
  // Nested tables go first, while the core they share still works. A nested table stops after this
  // step and leaves the storage to its master.
  nested_->Dispose();
  if (!IsMaster()) return;
  core_->operable = false;
  core_->master = nullptr;
  try {
    core_->storage->Table_Dispose();
  } catch (...) {
    // Whatever was not committed is undone when the table is next opened.
  }
}

bool LTrie::IsMaster() const { return core_->master == this; }

LTrie& LTrie::Master() const {
  // Dispose sets `master` to null, so this check has to throw before the pointer is followed.
  CheckTableIsOperable();
  return *core_->master;
}

// Commit and RollBack pass over a master that is not marked modified, so this must run before the
// first change. SaveGenerationMap compares the noted thread with its own to decide whether it may
// roll back.
void LTrie::BeginWrite() {
  modified_.store(true, std::memory_order_relaxed);
  core_->writer = CurrentThreadId();
}

// The table counts as modified before the walk starts, so that a walk that fails halfway is undone too.
template <class Walk>
auto LTrie::Write(Walk walk) {
  const Lock lock(core_->mutex);
  CheckTableIsOperable();
  BeginWrite();
  try {
    return walk();
  } catch (...) {
    // If the rollback fails too, its TableNotOperableException leaves here in place of the first
    // error.
    RollBack();
    throw;
  }
}

AddResult LTrie::Add(ByteSpan key, NullableByteSpan value, bool dontUpdateIfExists) {
  return Write([&] {
    const AddResult result = writer_->AddKey(key, value, dontUpdateIfExists);
    // Only a key that existed and was not to be updated keeps its nested tables; otherwise the new
    // value replaces the one that held their roots.
    if (!(dontUpdateIfExists && result.WasUpdated)) nested_->Remove(key);
    return result;
  });
}

AddResult LTrie::AddPartially(ByteSpan key, NullableByteSpan value, std::uint32_t startIndex) {
  return Write([&] {
    if (!value) throw QuorvexException::Throw(eQuorvexExceptions::PARTIAL_VALUE_CANT_BE_NULL);
    const AddResult result = writer_->AddKeyPartially(key, *value, startIndex);
    // Writing may give the value a new start, and open nested tables must learn it before they
    // next write their roots.
    nested_->MoveNestedTablesRootStart(key, result.valueStartPtr);
    return result;
  });
}

RemoveResult LTrie::Remove(ByteSpan key, bool retrieveDeletedValue) {
  return Write([&] {
    RemoveResult result = writer_->RemoveKey(key, retrieveDeletedValue);
    nested_->Remove(key);
    return result;
  });
}

void LTrie::RemoveAll(bool withFileRecreation) {
  const Lock lock(core_->mutex);
  // RecreateFiles takes no lock itself and relies on this one. It also bypasses Write: a failure
  // there makes the table inoperable instead of rolling it back.
  if (withFileRecreation && IsMaster()) return RecreateFiles();
  Write([&] {
    nested_->RemoveAll();
    writer_->RemoveAll();
  });
}

Link LTrie::ChangeKey(ByteSpan oldKey, ByteSpan newKey) {
  const Lock lock(core_->mutex);
  // Looked up in the writer's view and before Write, so a missing key does not mark the table as
  // modified.
  if (!GetKey(oldKey, false, true).Exists()) return kNoLink;
  return Write([&] {
    // The deleted value is asked for because it becomes the value of the new record; `removed`
    // must outlive the view of it that AddKey receives.
    const RemoveResult removed = writer_->RemoveKey(oldKey, /*retrieveDeletedValue=*/true);
    const AddResult added = writer_->AddKey(newKey, ViewOf(removed.deletedValue), false);
    nested_->ChangeKeyAndMoveNestedTablesRootStart(oldKey, newKey, added.valueStartPtr);
    core_->nested_writer = CurrentThreadId();  // The committed view has no nested tables under the new key.
    return added.link;
  });
}

Bytes LTrie::InsertDataBlock(ByteSpan initialPtr, NullableByteSpan data) {
  const Lock lock(core_->mutex);
  CheckTableIsOperable();
  BeginWrite();
  return core_->cache.WriteDynamicDataBlock(initialPtr, data, writer_->OverWriteIsAllowed);
}

NullableBytes LTrie::SelectDataBlock(ByteSpan initialPtr, bool useCache) {
  const Lock lock(core_->mutex);
  CheckTableIsOperable();
  // The pointer leads straight to the block, so no root is chosen and changed nodes need not be
  // saved first.
  return core_->cache.ReadDynamicDataBlock(initialPtr, useCache);
}

void LTrie::SaveGenerationMap() {
  const Lock lock(core_->mutex);
  CheckTableIsOperable();
  try {
    writer_->Save();
  } catch (...) {
    // Another thread's failed read must not take the writer's changes away behind its back.
    if (core_->writer == CurrentThreadId()) RollBack();
    throw;
  }
}

LTrieRootNode LTrie::RootOf(bool useCache) {
  if (useCache) return committed_root_;
  if (!writer_->IsSaved()) SaveGenerationMap();
  // Taken after the save, because a new node has no link until it is written.
  return writer_->root();
}

LTrieRootNode LTrie::ChosenRoot(RootChoice from) {
  if (!from.readRootNode) return RootOf(from.useCache);
  // Links are offsets into particular files, so the snapshot's fix time is tested before its root
  // is handed out.
  core_->RequireFixTime(from.readRootNode->table_fix_time);
  return from.readRootNode->root;
}

LTrieRow LTrie::EmptyRow() {
  CheckTableIsOperable();
  LTrieRow row;
  // Throws std::bad_weak_ptr if no std::shared_ptr owns the table; the row then keeps the table
  // alive.
  row.trie_ = shared_from_this();
  row.table_fix_time_ = core_->storage->StorageFixTime();
  return row;
}

LTrieRow LTrie::GetKey(ByteSpan key, RootChoice from, bool lazy) {
  const Lock lock(core_->mutex);
  LTrieRow row = EmptyRow();
  const Link top = ChosenRoot(from).LinkToZeroNode;
  if (const auto record = core_->cache.FindRecord(from.useCache, top, key, !lazy)) {
    row.Fill(*record);
  } else {
    row.Key = CopyBytes(key);
  }
  return row;
}

NullableBytes LTrie::GetValue(ByteSpan key, bool useCache) {
  const Lock lock(core_->mutex);
  LTrieRow row = GetKey(key, useCache, /*lazy=*/false);
  // Fills in a value that GetKey left out. The lock is held across both calls, so no commit can
  // come between them.
  row.GetFullValue(useCache);
  return std::move(row.Value);
}

LTrieRow LTrie::GetDirect(Link link, bool useCache, bool lazy) {
  const Lock lock(core_->mutex);
  LTrieRow row = EmptyRow();
  if (link == kNoLink) return row;
  if (const auto record = core_->cache.ReadRecord(useCache, link, !lazy)) row.Fill(*record);
  return row;
}

std::uint64_t LTrie::Count(RootChoice from) {
  const Lock lock(core_->mutex);
  CheckTableIsOperable();
  return ChosenRoot(from).RecordsCount;
}

std::optional<ReadRoot> LTrie::GetTrieReadNode() {
  const Lock lock(core_->mutex);
  if (!TableIsOperable()) return std::nullopt;
  // One lock covers all three values, so the root, the stamp and the fix time describe the same
  // state.
  return ReadRoot{RootOf(true), core_->stamp, core_->storage->StorageFixTime()};
}

std::int64_t LTrie::FindSlot(ByteSpan key, std::uint32_t shift, bool useCache) {
  const auto record = core_->cache.FindRecord(useCache, RootOf(useCache).LinkToZeroNode, key, false);
  // The whole slot must fit in the value. With 64-byte roots, slot 1 has shift 64 and needs a
  // value of at least 128 bytes; a value of 100 bytes gives 0. That can stand for "none" because
  // offset 0 holds the master's root.
  return record && record->value_length >= shift + TrieSettings::ROOT_SIZE ? record->value_start + shift : 0;
}

std::shared_ptr<NestedTableInternal> LTrie::GetTable(ByteSpan key, std::uint32_t tableIndex, bool insertTable,
                                                     bool useCache) {
  // Tested before Write, so a bad index does not roll anything back. The largest index gives shift
  // 2,147,483,520, and its slot ends at 2,147,483,584, which still fits in 32 bits.
  if (tableIndex > kMaxTableIndex) {
    throw QuorvexException::Throw(eQuorvexExceptions::DYNAMIC_DATA_BLOCK_VALUE_IS_BIG);
  }
  const auto shift = static_cast<std::uint32_t>(tableIndex * TrieSettings::ROOT_SIZE);
  const auto open = [&](std::int64_t root_start, bool committed) {
    std::shared_ptr<NestedTableInternal> table = nested_->GetTable(key, shift, committed);
    // Only tables of the writer's view are attached here, and only when this table is attached
    // itself; one that already has its place keeps it.
    if (!committed && IsAttached() && !table->IsAttached()) table->Attach(root_start);
    ++table->open_count_;
    return table;
  };

  const Lock lock(core_->mutex);
  CheckTableIsOperable();
  if (!insertTable) {
    const std::int64_t root_start = FindSlot(key, shift, useCache);
    return root_start == 0 ? nullptr : open(root_start, useCache);
  }
  return Write([&] {
    core_->nested_writer = CurrentThreadId();
    // An existing slot is reused, so asking to insert does not overwrite the root of a table that
    // is already there.
    if (const std::int64_t root_start = FindSlot(key, shift, false)) return open(root_start, false);
    const AddResult slot = writer_->AddKeyPartially(key, LTrieRootNode::Record{}, shift);
    // Nested tables in other slots of this value are told its start before the new one opens. Slot
    // 2, for instance, then lies at `valueStartPtr` + 128.
    nested_->MoveNestedTablesRootStart(key, slot.valueStartPtr);
    return open(slot.valueStartPtr + shift, false);
  });
}

void LTrie::CloseAll() {
  const Lock lock(core_->mutex);
  nested_->CloseAll();
}

std::string LTrie::TableName() const {
  const Lock lock(core_->mutex);
  return core_->name;
}

void LTrie::SetTableName(std::string name) {
  const Lock lock(core_->mutex);
  core_->name = std::move(name);
}

IStorage& LTrie::Storage() const { return *core_->storage; }

// `disposed_` belongs to this table alone, while `operable` is shared by the master and its nested
// tables.
bool LTrie::TableIsOperable() const { return !disposed_ && core_->operable; }

void LTrie::CheckTableIsOperable() const {
  if (!TableIsOperable()) throw TableNotOperableException(TableName());
}

void LTrie::SetNotOperable() {
  const Lock lock(core_->mutex);
  core_->operable = false;
}

std::int64_t LTrie::DtTableFixed() const { return core_->stamp; }

bool LTrie::OverWriteIsAllowed() const {
  const Lock lock(core_->mutex);
  return writer_->OverWriteIsAllowed;
}

void LTrie::SetOverWriteIsAllowed(bool allowed) {
  const Lock lock(core_->mutex);
  // Changes this table's own writer only; a nested table has another.
  writer_->OverWriteIsAllowed = allowed;
}

}  // namespace quorvex
