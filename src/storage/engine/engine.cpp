#include "storage/engine/engine.h"

#include "storage/engine/engine_core.h"

namespace quorvex {
namespace {

QuorvexConfiguration ConfigurationOf(std::string folder) {
  QuorvexConfiguration configuration;
  configuration.QuorvexDataFolderName = std::move(folder);
  return configuration;
}

}  // namespace

QuorvexEngine::QuorvexEngine(QuorvexConfiguration configuration)
    : core_(std::make_shared<EngineCore>(std::move(configuration))) {
  if (core_->configuration.Storage == eStorage::RemoteInstance) {
    throw std::invalid_argument(
        "Quorvex.QuorvexEngine.QuorvexEngine: remote instance must be initiated via new QuorvexRemoteEngine");
  }
  core_->Start();
}

QuorvexEngine::QuorvexEngine(std::string QuorvexDataFolderName)
    : QuorvexEngine(ConfigurationOf(std::move(QuorvexDataFolderName))) {}

QuorvexEngine::~QuorvexEngine() {
  try {
    Dispose();
  } catch (...) {
    // Only the backup can fail to close, and every commit has flushed it. Dispose() reports this.
  }
}

EngineCore& QuorvexEngine::Started() {
  core_->Start();
  return *core_;
}

Transaction QuorvexEngine::GetTransaction() { return Started().GetTransaction(); }

Transaction QuorvexEngine::GetTransaction(eTransactionTablesLockTypes tablesLockType,
                                          const std::vector<std::string>& tables) {
  return Started().GetTransaction(tablesLockType, tables);
}

Scheme& QuorvexEngine::Scheme() { return *Started().scheme; }
QuorvexResources& QuorvexEngine::Resources() { return *Started().resources; }
QuorvexConfiguration& QuorvexEngine::Configuration() { return core_->configuration; }

bool QuorvexEngine::DBisOperable() const { return core_->fuse.IsIntact(); }
std::string QuorvexEngine::DBisOperableReason() const { return core_->fuse.Reason(); }

void QuorvexEngine::SetBackgroundTasksExternalNotifier(EngineCore::Notifier notifier) {
  core_->SetNotifier(std::move(notifier));
}

void QuorvexEngine::Dispose() { core_->Dispose(); }
bool QuorvexEngine::Disposed() const { return core_->Disposed(); }

QuorvexRemoteEngine::QuorvexRemoteEngine(QuorvexConfiguration configuration)
    : QuorvexEngine(std::make_shared<EngineCore>(std::move(configuration))) {}

}  // namespace quorvex
