/*
 * Grants table sessions by making each request wait until no accepted session conflicts with it.
 * The mutex guards the accepted sessions and the disposed flag, and removal or disposal wakes the
 * waiters to check again.
 */
#include "storage/engine/transaction_tables_locker.h"

#include "storage/engine/user_tables.h"

namespace quorvex {

void TransactionTablesLocker::AddSession(const TransactionUnit& owner, eTransactionTablesLockTypes lockType,
                                         const std::vector<std::string>& tables) {
  Session request{lockType, tables};
  std::unique_lock guard(mutex_);
  session_ended_.wait(guard, [&] { return !Conflicts(request); });
  if (!disposed_) accepted_.emplace(&owner, std::move(request));
}

bool TransactionTablesLocker::Conflicts(const Session& request) const {
  return std::ranges::any_of(accepted_, [&](const auto& entry) {
    using enum eTransactionTablesLockTypes;
    const Session& granted = entry.second;
    // Two shared sessions never conflict, even on the same table; otherwise overlapping names
    // decide.
    return (request.lock_type == EXCLUSIVE || granted.lock_type == EXCLUSIVE) &&
           DbUserTables::TableNamesIntersect(request.tables, granted.tables);
  });
}

void TransactionTablesLocker::RemoveSession(const TransactionUnit& owner) {
  const std::lock_guard guard(mutex_);
  // Wakes all waiters, since one exclusive session may have held up several shared ones.
  if (accepted_.erase(&owner) > 0) session_ended_.notify_all();
}

void TransactionTablesLocker::Dispose() {
  const std::lock_guard guard(mutex_);
  disposed_ = true;
  // With nothing accepted, no waiter finds a conflict.
  accepted_.clear();
  session_ended_.notify_all();
}

}  // namespace quorvex
