#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "storage/encoding/locks.h"

namespace quorvex {

class Fuse;
class TransactionUnit;

// The live transactions, at most one for each thread, and the tables that each has reserved for writing.
// A reservation lasts until its transaction ends, through commits and rollbacks.
class TransactionsCoordinator {
 public:
  explicit TransactionsCoordinator(const Fuse& fuse) : fuse_(fuse) {}

  // Ends the transaction that the calling thread has, if it has one.
  void EndTransactionOfThread();
  void Register(std::shared_ptr<TransactionUnit> unit);
  // Releases the unit's reservations and wakes the waiting writers.
  void Unregister(const TransactionUnit& unit);
  // Ends every transaction. The fuse must be blown first.
  void UnregisterAllTransactions();

  // Reserves the names or patterns all at once, waiting while another transaction holds any of them. False
  // when that wait would never end. Raises an error when the transaction or the engine ends meanwhile.
  bool RegisterWriteTablesForTransaction(const TransactionUnit& unit,
                                         const std::vector<std::string>& tablesNames);

 private:
  struct Entry {
    std::shared_ptr<TransactionUnit> unit;
    std::vector<std::string> reserved;
    std::vector<std::string> awaited;
  };

  Entry* Find(const TransactionUnit& unit);
  std::vector<const Entry*> Blockers(const Entry& waiter) const;
  bool WaitsForItself(const Entry& waiter) const;

  const Fuse& fuse_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::map<ThreadId, Entry> transactions_;
};

}  // namespace quorvex
