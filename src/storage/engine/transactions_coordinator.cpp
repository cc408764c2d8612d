/*
 * Grants write reservations to transactions, makes them wait for each other and detects waits that
 * would go in a circle. All state is the map of entries under mutex_. A waiter leaves the names it
 * wants in its entry, where other threads can follow them, and Unregister wakes the waiters to
 * look again.
 */
#include "storage/engine/transactions_coordinator.h"

#include <set>
#include <utility>

#include "storage/engine/fuse.h"
#include "storage/engine/transaction_unit.h"
#include "storage/engine/user_tables.h"

namespace quorvex {

void TransactionsCoordinator::EndTransactionOfThread() {
  std::unique_lock guard(mutex_);
  const auto found = transactions_.find(CurrentThreadId());
  if (found == transactions_.end()) return;
  // The copy keeps the unit alive while End unregisters it, and the mutex is released first
  // because Unregister locks it.
  const auto unit = found->second.unit;
  guard.unlock();
  unit->End();
}

void TransactionsCoordinator::Register(std::shared_ptr<TransactionUnit> unit) {
  const std::lock_guard guard(mutex_);
  fuse_.Require();
  const ThreadId thread = unit->thread();
  if (!transactions_.emplace(thread, Entry{std::move(unit)}).second) {
    throw QuorvexException::Throw(eQuorvexExceptions::TRANSACTION_GETTING_TRANSACTION_FAILED);
  }
}

void TransactionsCoordinator::Unregister(const TransactionUnit& unit) {
  const std::lock_guard guard(mutex_);
  // Find compares the unit itself, so one that was dropped earlier cannot remove its thread's
  // newer transaction.
  if (Find(unit)) transactions_.erase(unit.thread());
  released_.notify_all();
}

void TransactionsCoordinator::UnregisterAllTransactions() {
  std::unique_lock guard(mutex_);
  // Emptying the map before any End lets waiting writers wake and leave with an error.
  const auto ended = std::exchange(transactions_, {});
  released_.notify_all();
  guard.unlock();
  // Each waits for the write or commit that its transaction is in the middle of.
  for (const auto& [thread, entry] : ended) entry.unit->End();
}

bool TransactionsCoordinator::RegisterWriteTablesForTransaction(const TransactionUnit& unit,
                                                                const std::vector<std::string>& tablesNames) {
  // The wait is the loop's step, so each wake-up checks the fuse and looks the entry up afresh;
  // the old pointer may be gone.
  for (std::unique_lock guard(mutex_);; released_.wait(guard)) {
    fuse_.Require();
    Entry* entry = Find(unit);
    if (!entry) throw QuorvexException::Throw(eQuorvexExceptions::TRANSACTION_DOESNT_EXIST);

    // Stays set during the wait, so that WaitsForItself on other threads can see it.
    entry->awaited = tablesNames;
    const bool free = Blockers(*entry).empty();
    if (!free && !WaitsForItself(*entry)) continue;

    entry->awaited.clear();
    if (free) entry->reserved.insert(entry->reserved.end(), tablesNames.begin(), tablesNames.end());
    return free;
  }
}

TransactionsCoordinator::Entry* TransactionsCoordinator::Find(const TransactionUnit& unit) {
  const auto found = transactions_.find(unit.thread());
  return found != transactions_.end() && found->second.unit.get() == &unit ? &found->second : nullptr;
}

std::vector<const TransactionsCoordinator::Entry*> TransactionsCoordinator::Blockers(
    const Entry& waiter) const {
  std::vector<const Entry*> blockers;
  for (const auto& [thread, other] : transactions_) {
    if (&other != &waiter && DbUserTables::TableNamesIntersect(waiter.awaited, other.reserved)) {
      blockers.push_back(&other);
    }
  }
  return blockers;
}

bool TransactionsCoordinator::WaitsForItself(const Entry& waiter) const {
  std::set<const Entry*> seen;
  // The waiter starts in pending but not in seen, so it is found there only when a chain of
  // blockers leads back to it. If A holds x and wants y while B holds y and wants x, A leads to B
  // and B to A: true.
  for (std::vector<const Entry*> pending = {&waiter}; !pending.empty();) {
    const Entry* next = pending.back();
    pending.pop_back();
    for (const Entry* blocker : Blockers(*next)) {
      if (seen.insert(blocker).second) pending.push_back(blocker);
    }
  }
  return seen.contains(&waiter);
}

}  // namespace quorvex
