/*
 * Passes a transaction's work on to the TransactionUnit behind source_ and settles what becomes of
 * writes that have not reached the tables yet. Sorted writes wait in RandomKeySorter and a layer's
 * state in tsh_. Commit brings both into the tables before the unit commits, while Rollback and
 * Finish discard them. Table operations first get a view through Read or Write, and a write view's
 * guard is held while the operation runs.
 */
#include "storage/engine/transaction.h"

#include "storage/engine/data_blocks.h"
#include "storage/engine/engine_core.h"
#include "storage/engine/nested_table_source.h"
#include "storage/engine/object_store.h"
#include "storage/engine/transaction_unit.h"

namespace quorvex {

Transaction::Transaction(std::shared_ptr<TransactionUnit> unit) : TableWriter(unit), RandomKeySorter(unit) {}

Transaction& Transaction::operator=(Transaction&& other) noexcept {
  if (this == &other) return *this;
  // The old unit has to be ended while source_ still points to it. Its error is dropped, since a
  // noexcept function cannot pass it on.
  Finish();
  source_ = std::move(other.source_);
  RandomKeySorter = std::move(other.RandomKeySorter);
  created_ = other.created_;
  tsh_ = std::move(other.tsh_);
  return *this;
}

// A table whose rollback failed refuses all use, and its next opening undoes the changes.
Transaction::~Transaction() { Finish(); }

void Transaction::Dispose() {
  if (const std::exception_ptr error = Finish()) std::rethrow_exception(error);
}

std::exception_ptr Transaction::Finish() {
  // Assignment moves source_ out of the other transaction, which then has no unit to end.
  if (!source_) return nullptr;
  DropQueuedWork();
  // The error is held back, not thrown, so that the tables are closed even when ending fails.
  std::exception_ptr error = unit().End();
  unit().CloseTables();
  return error;
}

TransactionUnit& Transaction::unit() const { return static_cast<TransactionUnit&>(*source_); }

const QuorvexConfiguration& Transaction::Configuration() const { return unit().engine().configuration; }

ThreadId Transaction::ManagedThreadId() const { return unit().thread(); }

void Transaction::SetReadVisibilityScopeModifier_GenerateNewTableForRead(bool on) {
  unit().generate_new_table_for_read = on;
}

void Transaction::SetReadVisibilityScopeModifier_DirtyRead(bool on) { unit().dirty_read = on; }

void Transaction::SynchronizeTables(const std::vector<std::string>& tablesNamesPatterns) {
  unit().SynchronizeTables(tablesNamesPatterns);
}

void Transaction::Commit() {
  // The order matters: queued rows reach the tables first, then the listener does its part, so
  // that one commit covers both. An exception from either step leaves before the unit commits.
  RandomKeySorter.Flush();
  if (tsh_) tsh_->BeforeCommit(*this);
  try {
    unit().CommitTransaction();
  } catch (...) {
    DropQueuedWork();  // The tables were rolled back, and the text state describes their lost rows.
    throw;
  }
  // Runs only after a successful commit. The listener is kept and serves the next commit too.
  if (tsh_) tsh_->AfterCommit(*this);
}

void Transaction::Rollback() {
  // Without this, the next Commit would flush writes that were queued before the rollback.
  DropQueuedWork();
  unit().RollbackTransaction();
}

void Transaction::DropQueuedWork() {
  RandomKeySorter.Clear();
  tsh_.reset();
}

void Transaction::RemoveAllKeys(std::string_view tableName, bool withFileRecreation) {
  // The temporary view holds its guard until RemoveAll returns. Its trie needs no null check, as
  // only a missing nested table has none.
  Write(tableName).trie->RemoveAll(withFileRecreation);
}

void Transaction::RestoreTableFromTheOtherFile(std::string_view tableName,
                                               const std::string& newTableFullPath,
                                               bool sourceTableBelongsToEngine) {
  unit().RestoreTable(tableName, newTableFullPath, sourceTableBelongsToEngine);
}

void Transaction::Technical_SetTable_OverwriteIsNotAllowed(std::string_view tableName) {
  Write(tableName).trie->SetOverWriteIsAllowed(false);
}

NestedTable Transaction::OpenNested(const WriteView& parent, NullableByteSpan key,
                                    std::uint32_t tableIndex) const {
  NestedTable table(NestedTableSource::ForWriting(parent, key, tableIndex,
                                                  std::static_pointer_cast<TransactionUnit>(source_)));
  // The setting is handed on once, when the nested table is opened.
  table.SetValuesLazyLoadingIsOn(ValuesLazyLoadingIsOn());
  return table;
}

NestedTable Transaction::OpenNested(const ReadView& parent, NullableByteSpan key,
                                    std::uint32_t tableIndex) const {
  NestedTable table(NestedTableSource::ForReading(parent, key, tableIndex));
  table.SetValuesLazyLoadingIsOn(ValuesLazyLoadingIsOn());
  return table;
}

Bytes Transaction::InsertFixedBlock(std::string_view tableName, NullableByteSpan address,
                                    NullableByteSpan data) {
  return WriteFixedBlock(*Write(tableName).trie, address, data);
}

NullableBytes Transaction::SelectFixedBlock(std::string_view tableName, NullableByteSpan address) const {
  const ReadView view = Read(tableName);
  // A table that does not exist gives null, not an error.
  return view.trie ? ReadFixedBlock(*view.trie, address, view.useCache) : std::nullopt;
}

QuorvexObjectInsertResult<NullableBytes> Transaction::InsertRawObject(std::string_view tableName,
                                                                      const RawObject& object,
                                                                      bool speedUpdate) {
  // The sorter goes along with the source because index rows are queued there until the commit.
  return ObjectStore::Insert(*source_, RandomKeySorter, tableName, object, speedUpdate);
}

void Transaction::ObjectRemove(std::string_view tableName, NullableByteSpan index, bool speedUpdate) {
  if (index) ObjectStore::Remove(*source_, RandomKeySorter, tableName, *index, speedUpdate);
}

std::optional<RawObject> Transaction::SelectRawObject(std::string_view tableName,
                                                      NullableByteSpan address) const {
  const ReadView view = Read(tableName);
  return view.trie ? ReadObject(*view.trie, address, view.useCache) : std::nullopt;
}

NullableBytes Transaction::ReadCounter(std::string_view tableName, ByteSpan key) {
  // Write, though this only reads: it reserves the table before the counter is looked up.
  const WriteView view = Write(tableName);
  // A queued number is newer than the stored one. With 5 stored and a seed of 1, the first call
  // queues 6; the second must find that 6 to give 7, as the trie still holds 5.
  if (const NullableByteSpan queued = RandomKeySorter.TryGetValueByKey(tableName, key))
    return CopyBytes(*queued);
  return view.trie->GetValue(key, /*useCache=*/false);
}

}  // namespace quorvex
