#pragma once

#include <any>
#include <functional>
#include <memory>
#include <mutex>

#include "storage/engine/fuse.h"
#include "storage/engine/resources.h"
#include "storage/engine/scheme.h"
#include "storage/engine/transaction_tables_locker.h"
#include "storage/engine/transactions_coordinator.h"
#include "storage/engine/transactions_journal.h"

namespace quorvex {

class Transaction;

// Work that the engine runs on a thread of its own.
class IBackgroundWorker {
 public:
  virtual ~IBackgroundWorker() = default;
  // Joins the thread and closes the worker's files. The fuse is blown by then, so its transactions fail.
  virtual void Dispose() = 0;
};

// The parts of an engine. Transactions share them, so that one which outlives its engine finds them closed
// rather than gone.
class EngineCore : public std::enable_shared_from_this<EngineCore> {
 public:
  using Notifier = std::function<void(const std::string&, const std::any&)>;

  explicit EngineCore(QuorvexConfiguration settings);

  // Opens everything at the first call. A failure closes it all again and raises CREATE_DB_FOLDER_FAILED.
  void Start();
  void Dispose();
  bool Disposed() const { return disposed_; }

  // With `tables`, first waits for a table-lock session over them.
  Transaction GetTransaction(eTransactionTablesLockTypes lockType = eTransactionTablesLockTypes::SHARED,
                             const std::vector<std::string>& tables = {});

  void SetNotifier(Notifier notifier);
  // Calls the notifier, if there is one, on another thread; nobody waits for it or hears of its errors.
  void BackgroundNotify(std::string noti, std::any obj = {});

  QuorvexConfiguration configuration;
  Fuse fuse;
  TransactionsCoordinator coordinator{fuse};
  TransactionTablesLocker locker;
  // Null until Start has made them.
  std::unique_ptr<Scheme> scheme;
  std::unique_ptr<TransactionsJournal> journal;
  std::unique_ptr<IBackgroundWorker> deferred_indexer;
  std::unique_ptr<QuorvexResources> resources;

 private:
  void InitDb();
  void CloseAll();

  std::mutex lifecycle_mutex_;
  std::atomic<bool> started_ = false;
  std::atomic<bool> disposed_ = false;
  std::mutex notifier_mutex_;
  Notifier notifier_;
};

}  // namespace quorvex
