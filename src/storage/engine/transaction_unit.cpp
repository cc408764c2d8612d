/*
 * Carries one transaction from its first reservation to its end. A write reserves the table with
 * the coordinator, opens it through the scheme and enters it in write_tables_, the list that
 * commit, rollback and End walk. One written table commits by itself; several commit in two phases
 * with the journal between them. Where both mutexes are needed, work_mutex_ is taken before
 * open_mutex_. CloseTables must follow End, because only an ended transaction can no longer open
 * tables.
 */
#include "storage/engine/transaction_unit.h"

#include <utility>

#include "storage/engine/engine_core.h"
#include "storage/engine/user_tables.h"

namespace quorvex {

using enum eQuorvexExceptions;

void TransactionUnit::RequireAlive() const {
  engine_->fuse.Require();
  if (ended_) throw QuorvexException::Throw(TRANSACTION_DOESNT_EXIST);
}

void TransactionUnit::RequireOwner() {
  RequireAlive();
  if (CurrentThreadId() == thread_) return;
  // Use from a foreign thread ends the transaction for its owner too. BeginWrite calls this with
  // work_mutex_ held and End locks it again, which is why the mutex is recursive.
  End();
  throw QuorvexException::Throw(TRANSACTION_CANBEUSED_FROM_ONE_THREAD);
}

ReadView TransactionUnit::Read(std::string_view tableName, bool AsReadVisibilityScope) {
  engine_->fuse.Require();
  const bool as_outsider =
      CurrentThreadId() != thread_ || (AsReadVisibilityScope && generate_new_table_for_read);
  // reserved_ has no lock, and the conditional reaches it only on the owner's thread. It is
  // searched for the literal name: after reserving "a*", a read of "a1" still goes through the
  // cache until Write("a1") adds that name.
  const bool live =
      as_outsider ? dirty_read.load() : !AsReadVisibilityScope && !ended_ && reserved_.contains(tableName);
  return {.trie = Acquire(tableName, /*create=*/false), .useCache = !live};
}

std::unique_lock<std::recursive_mutex> TransactionUnit::BeginWrite() {
  // Locked before the checks, so that End on another thread cannot slip in between them and the
  // caller's write.
  std::unique_lock guard(work_mutex_);
  RequireOwner();
  return guard;
}

WriteView TransactionUnit::Write(std::string_view tableName) {
  auto guard = BeginWrite();
  if (const auto found = writable_.find(tableName); found != writable_.end()) {
    return {found->second, std::move(guard)};
  }
  // The wait for a reservation can be long, and End needs this mutex to unregister the
  // transaction, which is what would wake the waiter.
  guard.unlock();
  ReserveSingle(tableName);
  std::shared_ptr<LTrie> table = Acquire(tableName, /*create=*/true);

  // Checks again, since the transaction may have ended during the wait.
  guard = BeginWrite();
  table->ModificationThreadId(thread_);
  // Needed even when a pattern covers the table, because Read looks for the exact name.
  reserved_.emplace(tableName);
  writable_.emplace(tableName, table);
  write_tables_.push_back(table);
  return {std::move(table), std::move(guard)};
}

std::shared_ptr<LTrie> TransactionUnit::Acquire(std::string_view name, bool create) {
  std::unique_lock guard(open_mutex_);
  if (const auto found = open_tables_.find(name); found != open_tables_.end()) return found->second;
  try {
    // Checked under open_mutex_: once CloseTables has emptied the map after End, nothing can be
    // added to it.
    RequireAlive();
    std::shared_ptr<LTrie> table = engine_->scheme->GetTable(name, create);
    // A missing table is not remembered, so a later Write can still create it.
    if (table) open_tables_.emplace(name, table);
    return table;
  } catch (...) {
    // End takes work_mutex_, and RestoreTable locks the two in the opposite order, so keeping this
    // one could deadlock.
    guard.unlock();
    End();
    throw;
  }
}

void TransactionUnit::SynchronizeTables(const std::vector<std::string>& patterns) {
  RequireOwner();
  // The flag is set before the list is checked, so even a refused call uses up the single chance.
  if (std::exchange(synchronized_, true))
    throw QuorvexException::Throw(TRANSACTION_TABLES_RESERVATION_CANBEDONE_ONCE);
  if (patterns.empty()) throw QuorvexException::Throw(TRANSACTION_TABLES_RESERVATION_LIST_MUSTBEFILLED);
  if (!reserved_.empty()) throw QuorvexException::Throw(TRANSACTION_TABLES_RESERVATION_FAILED);

  std::vector<std::string> cut;
  for (const std::string& pattern : patterns) cut.push_back(DbUserTables::UserTablePatternIsOk(pattern));
  Reserve(cut);
}

void TransactionUnit::ReserveSingle(std::string_view name) {
  // A pattern reserved earlier is enough: "a*" covers "a1".
  if (DbUserTables::TableNamesContains(reserved_, name)) return;
  // Asking for one more table while holding others is what makes a deadlock possible; with this
  // setting the transaction ends here instead of waiting.
  if (!reserved_.empty() && engine_->configuration.NotifyAhead_WhenWriteTablePossibleDeadlock) {
    End();
    const std::runtime_error advice("Put table \"" + std::string(name) +
                                    "\" into tran.SynchronizeTables statement, because it will be modified");
    throw QuorvexException::Throw(TRANSACTION_TABLE_WRITE_REGISTRATION_FAILED,
                                  std::make_exception_ptr(advice));
  }
  Reserve({std::string(name)});
}

void TransactionUnit::Reserve(const std::vector<std::string>& names) {
  if (!engine_->coordinator.RegisterWriteTablesForTransaction(*this, names)) {
    // Ending gives up this transaction's reservations, so the others in the circle can go on.
    End();
    throw QuorvexException::Throw(TRANSACTION_IN_DEADLOCK);
  }
  reserved_.insert(names.begin(), names.end());
}

void TransactionUnit::RestoreTable(std::string_view tableName, const std::string& source,
                                   bool source_is_table_name) {
  // Keeps only the trie. The guard goes with the temporary view, so Write(source) below can wait
  // without holding work_mutex_.
  const std::shared_ptr<LTrie> target = Write(tableName).trie;
  // Write is called again for its guard, which lasts until the restore returns.
  if (!source_is_table_name) return Write(tableName).trie->RestoreTableFromTheOtherTable(source);

  Scheme& scheme = *engine_->scheme;
  if (scheme.GetTablePathFromTableName(tableName) == Scheme::kMemoryPath) return;
  const std::string path = scheme.GetTablePathFromTableName(source);
  if (source == tableName || path.empty() || path == Scheme::kMemoryPath) {
    throw QuorvexException("Table \"" + std::string(tableName) + "\" cannot be restored from \"" + source +
                           "\": that is not another table with a file.");
  }

  // The source's file moves away, so the transaction forgets the table; its next use opens it empty.
  const WriteView donor = Write(source);
  // Commit and End now pass the source by. Its name stays in reserved_, so other writers are kept
  // out until the transaction ends.
  std::erase(write_tables_, donor.trie);
  writable_.erase(source);
  {
    const std::lock_guard guard(open_mutex_);
    open_tables_.erase(source);
  }
  scheme.WithTableClosed(source, [&] { target->RestoreTableFromTheOtherTable(path); });
}

void TransactionUnit::CommitTransaction() {
  const std::lock_guard guard(work_mutex_);
  RequireAlive();
  if (write_tables_.size() > 1) return CommitTogether();
  try {
    if (!write_tables_.empty()) write_tables_.front()->SingleCommit();
  } catch (const TableNotOperableException&) {
    // Any other exception passes on with the fuse intact.
    engine_->fuse.Blow("TransactionsCoordinator.Commit tablesForTransaction.Count = 1");
    throw;
  }
}

void TransactionUnit::CommitTogether() {
  try {
    Commit();
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    try {
      // Goes over every write table, including those that Commit had not reached.
      RollBack();
    } catch (...) {
      engine_->fuse.Blow("TransactionsCoordinator.Commit tablesForTransaction.Count > 1");
      throw std::runtime_error(DescribeError(failure) + " --> " + DescribeError(std::current_exception()));
    }
    throw;
  }
  // Outside the try on purpose: once the journal may hold the record, the first phases must not be
  // undone, and the journal deals with its own failures.
  engine_->journal->FinishTransaction(write_tables_);
}

void TransactionUnit::Commit() {
  for (const auto& table : write_tables_) table->ITRCommit();
}

void TransactionUnit::RollBack() {
  for (const auto& table : write_tables_) table->ITRRollBack();
}

void TransactionUnit::RollbackTransaction() {
  const std::lock_guard guard(work_mutex_);
  // A blown fuse makes this return quietly, where CommitTransaction raises an error.
  if (!engine_->fuse.IsIntact()) return;
  RequireAlive();
  try {
    for (const auto& table : write_tables_) table->SingleRollback();
  } catch (...) {
    engine_->fuse.Blow(std::string("TransactionsCoordinator.Rollback tablesForTransaction.Count ") +
                       (write_tables_.size() > 1 ? "> 1" : "= 1"));
    throw;
  }
}

std::exception_ptr TransactionUnit::End() {
  const std::lock_guard guard(work_mutex_);
  // The first caller does the work; later ones get null.
  if (ended_.exchange(true)) return nullptr;
  std::exception_ptr first_error;
  for (const auto& table : std::exchange(write_tables_, {})) {
    try {
      // The fuse is asked for each table, as it may blow midway, and one table's error does not
      // keep the others from their turn.
      if (engine_->fuse.IsIntact()) table->TransactionIsFinished(thread_);
    } catch (...) {
      if (!first_error) first_error = std::current_exception();
    }
  }
  engine_->locker.RemoveSession(*this);
  // Comes after the tables are finished, so a waiting writer gets them only then. It drops the
  // coordinator's reference to this unit, so the caller must hold its own.
  engine_->coordinator.Unregister(*this);
  return first_error;
}

void TransactionUnit::CloseTables() {
  const std::lock_guard guard(open_mutex_);
  for (const auto& [name, table] : std::exchange(open_tables_, {})) engine_->scheme->CloseTable(table);
}

}  // namespace quorvex
