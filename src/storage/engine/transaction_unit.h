#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "storage/engine/table_source.h"

namespace quorvex {

class EngineCore;

// A transaction at the level of bytes: its reservations, its tables, and their commit. The transaction, its
// lazy results and its nested tables share it; once it has ended, it refuses whatever they ask.
class TransactionUnit final : public ITableSource {
 public:
  explicit TransactionUnit(std::shared_ptr<EngineCore> engine) : engine_(std::move(engine)) {}

  EngineCore& engine() const { return *engine_; }
  ThreadId thread() const { return thread_; }

  // Any thread may read. Only the owner sees its own writes, to the tables that it has reserved by name.
  ReadView Read(std::string_view tableName, bool AsReadVisibilityScope) override;
  // Reserves the table, waiting for other writers, and creates it when it does not exist.
  WriteView Write(std::string_view tableName) override;
  // The checks and the guard of Write, for a table that the transaction has taken already.
  std::unique_lock<std::recursive_mutex> BeginWrite();

  void SynchronizeTables(const std::vector<std::string>& patterns);
  void RestoreTable(std::string_view tableName, const std::string& source, bool source_is_table_name);
  void CommitTransaction();
  void RollbackTransaction();

  // Rolls back what was not committed, and releases the reservations and the session. Any thread may call,
  // any number of times. Gives the first error of the rollback.
  std::exception_ptr End();
  // Hands the tables back to the catalogue, after End.
  void CloseTables();

  // The two ReadVisibilityScopeModifier switches.
  std::atomic<bool> generate_new_table_for_read = false;
  std::atomic<bool> dirty_read = false;

 private:
  void RequireAlive() const;
  void RequireOwner();
  void Reserve(const std::vector<std::string>& names);
  void ReserveSingle(std::string_view name);
  std::shared_ptr<LTrie> Acquire(std::string_view name, bool create);
  void CommitTogether();
  // The first phase of that on every write table, and its undoing.
  void Commit();
  void RollBack();

  const std::shared_ptr<EngineCore> engine_;
  const ThreadId thread_ = CurrentThreadId();
  std::atomic<bool> ended_ = false;

  // Only the owning thread touches these.
  bool synchronized_ = false;
  std::set<std::string, std::less<>> reserved_;
  std::map<std::string, std::shared_ptr<LTrie>, std::less<>> writable_;

  // Held for each write, commit and rollback, but never while waiting for a reservation.
  std::recursive_mutex work_mutex_;
  std::vector<std::shared_ptr<LTrie>> write_tables_;

  // Every table taken from the catalogue, once each.
  std::mutex open_mutex_;
  std::map<std::string, std::shared_ptr<LTrie>, std::less<>> open_tables_;
};

}  // namespace quorvex
