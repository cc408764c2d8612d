#include "storage/engine/engine_core.h"

#include "storage/encoding/async_operations.h"
#include "storage/engine/transaction.h"
#include "storage/engine/transaction_unit.h"
#include "storage/layers/text/text_deferred_indexer.h"

namespace quorvex {

EngineCore::EngineCore(QuorvexConfiguration settings) : configuration(std::move(settings)) {
  if (!configuration.Backup) configuration.Backup = std::make_shared<Backup>();
}

void EngineCore::Start() {
  if (started_) return;
  const std::lock_guard guard(lifecycle_mutex_);
  if (started_) return;
  fuse.Require();
  try {
    InitDb();
  } catch (...) {
    fuse.Blow("InitDb");
    CloseAll();
    throw QuorvexException::Throw(eQuorvexExceptions::CREATE_DB_FOLDER_FAILED, std::current_exception());
  }
  started_ = true;
}

void EngineCore::InitDb() {
  if (configuration.Backup->IsActive())
    configuration.Backup->QuorvexFolderName = configuration.QuorvexDataFolderName;
  if (configuration.Storage == eStorage::DISK) {
    configuration.FileSystem->CreateFolder(configuration.QuorvexDataFolderName);
  }
  scheme = std::make_unique<Scheme>(configuration, fuse);
  journal = std::make_unique<TransactionsJournal>(configuration, *scheme, fuse);
  deferred_indexer = std::make_unique<TextDeferredIndexer>(*this);
  resources = std::make_unique<QuorvexResources>(configuration, fuse);
}

void EngineCore::Dispose() {
  const std::lock_guard guard(lifecycle_mutex_);
  if (disposed_.exchange(true)) return;
  fuse.Blow("TransactionsCoordinator.StopEngine");
  CloseAll();
  configuration.Dispose();
}

// Nothing is rolled back here: the next opening of each table undoes what it had not committed.
void EngineCore::CloseAll() {
  coordinator.UnregisterAllTransactions();
  locker.Dispose();
  if (deferred_indexer) deferred_indexer->Dispose();
  if (resources) resources->Dispose();
  if (journal) journal->Dispose();
  if (scheme) scheme->Dispose();
}

Transaction EngineCore::GetTransaction(eTransactionTablesLockTypes lockType,
                                       const std::vector<std::string>& tables) {
  fuse.Require();
  // First, or the thread would wait for ever on its own earlier session.
  coordinator.EndTransactionOfThread();
  const auto unit = std::make_shared<TransactionUnit>(shared_from_this());
  Transaction transaction(unit);
  if (!tables.empty()) locker.AddSession(*unit, lockType, tables);
  coordinator.Register(unit);
  return transaction;
}

void EngineCore::SetNotifier(Notifier notifier) {
  const std::lock_guard guard(notifier_mutex_);
  notifier_ = std::move(notifier);
}

void EngineCore::BackgroundNotify(std::string noti, std::any obj) {
  const std::lock_guard guard(notifier_mutex_);
  if (notifier_) AsyncOperations::DoAsync(notifier_, std::move(noti), std::move(obj));
}

}  // namespace quorvex
