#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace quorvex {

class TransactionUnit;

enum class eTransactionTablesLockTypes { EXCLUSIVE = 0, SHARED = 1 };

// Sessions that keep whole transactions apart, readers included. Shared sessions run side by side; an
// exclusive one runs alone among those whose tables it overlaps.
class TransactionTablesLocker {
 public:
  // Waits until the session is granted. `tables` holds names or patterns.
  void AddSession(const TransactionUnit& owner, eTransactionTablesLockTypes lockType,
                  const std::vector<std::string>& tables);
  void RemoveSession(const TransactionUnit& owner);
  // Lets every waiter through, and every later request.
  void Dispose();

 private:
  struct Session {
    eTransactionTablesLockTypes lock_type;
    std::vector<std::string> tables;
  };

  bool Conflicts(const Session& request) const;

  std::mutex mutex_;
  std::condition_variable session_ended_;
  std::map<const TransactionUnit*, Session> accepted_;
  bool disposed_ = false;
};

}  // namespace quorvex
