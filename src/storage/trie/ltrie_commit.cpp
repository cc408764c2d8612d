// The half of LTrie that makes changes durable, undoes them, or replaces the table as a whole.

#include "storage/trie/generation_map.h"
#include "storage/trie/ltrie.h"
#include "storage/trie/nested_tables_coordinator.h"
#include "storage/trie/table_core.h"

namespace quorvex {
namespace {

constexpr std::int64_t kMasterRootStart = 0;

// Runs `step`; a failure becomes the cause of the error `code`.
template <class Step>
void Reporting(eQuorvexExceptions code, const TableCore& core, Step step) {
  try {
    step();
  } catch (...) {
    throw QuorvexException::Throw(code, core.name, std::current_exception());
  }
}

// The same for a step that leaves the table in an unknown state when it fails.
template <class Step>
void Vital(eQuorvexExceptions code, TableCore& core, Step step) {
  try {
    Reporting(code, core, step);
  } catch (...) {
    core.operable = false;
    throw;
  }
}

}  // namespace

LTrie* LTrie::ModifiedMaster() {
  LTrie& master = Master();
  core_->nested_writer = kNoThread;
  return master.modified_ ? &master : nullptr;
}

void LTrie::WriteRoots(std::int64_t root_start) {
  nested_->WriteRoots();
  writer_->Save();
  core_->cache.RootNodeWrite(root_start, writer_->root());
}

void LTrie::MarkCommitted() {
  committed_root_ = writer_->root();
  modified_ = false;
  core_->stamp = NextChangeStamp();
  nested_->Commit();
}

void LTrie::ReloadRoot() {
  committed_root_ = core_->cache.RootNodeRead(false, kMasterRootStart);
  writer_->Reset(committed_root_);
  modified_ = false;
  core_->stamp = NextChangeStamp();
}

// Nested tables come last: they find their slots and roots in the restored bytes.
void LTrie::UndoChanges() {
  core_->storage->TransactionalRollback();
  ReloadRoot();
  nested_->Rollback();
}

void LTrie::Commit() {
  const Lock lock(core_->mutex);
  LTrie* master = ModifiedMaster();
  if (!master) return;
  try {
    Reporting(eQuorvexExceptions::COMMIT_FAILED, *core_, [&] {
      master->WriteRoots(kMasterRootStart);
      core_->storage->Commit();
    });
  } catch (...) {
    master->RollBack();
    throw;
  }
  master->MarkCommitted();
}

void LTrie::RollBack() {
  const Lock lock(core_->mutex);
  LTrie* master = ModifiedMaster();
  if (!master) return;
  try {
    Vital(eQuorvexExceptions::ROLLBACK_FAILED, *core_, [&] { master->UndoChanges(); });
  } catch (...) {
    throw TableNotOperableException(core_->name, std::current_exception());
  }
}

void LTrie::ITRCommit() {
  const Lock lock(core_->mutex);
  LTrie* master = ModifiedMaster();
  if (!master) return;
  Reporting(eQuorvexExceptions::TRANSACTIONAL_COMMIT_FAILED, *core_, [&] {
    master->WriteRoots(kMasterRootStart);
    core_->storage->TransactionalCommit();
  });
}

void LTrie::ITRCommitFinished() {
  const Lock lock(core_->mutex);
  LTrie* master = ModifiedMaster();
  if (!master) return;
  // The journal already counts this commit as done, so a failure must not lead to a rollback.
  Vital(eQuorvexExceptions::TRANSACTIONAL_COMMIT_FAILED, *core_,
        [&] { core_->storage->TransactionalCommitIsFinished(); });
  master->MarkCommitted();
}

void LTrie::ITRRollBack() {
  const Lock lock(core_->mutex);
  LTrie* master = ModifiedMaster();
  if (!master) return;
  Vital(eQuorvexExceptions::TRANSACTIONAL_ROLLBACK_FAILED, *core_, [&] { master->UndoChanges(); });
}

void LTrie::TransactionIsFinished(ThreadId /*transactionThreadId*/) {
  const Lock lock(core_->mutex);
  core_->writer = kNoThread;
  RollBack();
}

void LTrie::ModificationThreadId(ThreadId transactionThreadId) {
  const Lock lock(core_->mutex);
  core_->writer = transactionThreadId;
}

void LTrie::RecreateFiles() {
  CheckTableIsOperable();
  nested_->Dispose();
  Vital(eQuorvexExceptions::RECREATE_TABLE_FAILED, *core_, [&] {
    core_->storage->RecreateFiles();
    ReloadRoot();
  });
  BeginWrite();
}

void LTrie::RestoreTableFromTheOtherTable(const std::string& newTableFullPath) {
  const Lock lock(core_->mutex);
  CheckTableIsOperable();
  if (!IsMaster()) return;
  const std::int64_t fix_time = core_->storage->StorageFixTime();
  const auto was_touched = [&] { return core_->storage->StorageFixTime() != fix_time; };
  try {
    core_->storage->RestoreTableFromTheOtherTable(newTableFullPath);
    if (!was_touched()) return;
    nested_->Dispose();
    ReloadRoot();
  } catch (...) {
    if (was_touched()) core_->operable = false;
    throw;
  }
}

}  // namespace quorvex
