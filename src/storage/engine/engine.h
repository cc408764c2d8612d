#pragma once

#include <any>
#include <functional>

#include "storage/engine/configuration.h"
#include "storage/engine/resources.h"
#include "storage/engine/scheme.h"
#include "storage/engine/transaction.h"
#include "storage/engine/transaction_tables_locker.h"

namespace quorvex {

class EngineCore;

// One open database folder. Any thread may call.
class QuorvexEngine {
 public:
  // Creates the folder if need be, and completes or undoes what the last run left unfinished. Any failure,
  // such as a folder that another engine still holds after a second, raises CREATE_DB_FOLDER_FAILED with the
  // cause inside.
  explicit QuorvexEngine(QuorvexConfiguration configuration);
  explicit QuorvexEngine(std::string QuorvexDataFolderName);
  QuorvexEngine(const QuorvexEngine&) = delete;
  QuorvexEngine& operator=(const QuorvexEngine&) = delete;
  virtual ~QuorvexEngine();

  // A transaction bound to the calling thread. It ends the one that this thread had before.
  Transaction GetTransaction();
  // The same, once no other such session conflicts with `lockType` over the names or patterns.
  Transaction GetTransaction(eTransactionTablesLockTypes tablesLockType,
                             const std::vector<std::string>& tables);

  quorvex::Scheme& Scheme();
  QuorvexResources& Resources();
  // The engine's own copy. It is read without a lock: change it only while no transaction runs.
  QuorvexConfiguration& Configuration();

  // False after a fatal failure or Dispose; every transaction is then refused with DB_IS_NOT_OPERABLE.
  bool DBisOperable() const;
  std::string DBisOperableReason() const;

  // Receives the notices of background tasks, on a thread of its own.
  void SetBackgroundTasksExternalNotifier(std::function<void(const std::string&, const std::any&)> notifier);

  // Waits for writes in progress, drops what is not committed and closes every file.
  void Dispose();
  bool Disposed() const;

 protected:
  explicit QuorvexEngine(std::shared_ptr<EngineCore> core) : core_(std::move(core)) {}
  EngineCore& Started();

 private:
  const std::shared_ptr<EngineCore> core_;
};

// An engine whose tables lie behind `RICommunicator`. It opens nothing until it is first used.
class QuorvexRemoteEngine final : public QuorvexEngine {
 public:
  explicit QuorvexRemoteEngine(QuorvexConfiguration configuration);

  void Init() { Started(); }
};

}  // namespace quorvex
