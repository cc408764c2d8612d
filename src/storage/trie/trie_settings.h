#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "storage/trie/backup.h"
#include "storage/trie/file_system.h"
#include "storage/trie/remote_communicator.h"

namespace quorvex {

enum class eStorage { DISK = 0, MEMORY = 1, RemoteInstance = 2 };

// The part of an engine's configuration that a table's storage reads, once, when it is opened.
struct StorageConfiguration {
  eStorage Storage = eStorage::DISK;
  // Null counts as inactive.
  std::shared_ptr<quorvex::Backup> Backup = std::make_shared<quorvex::Backup>();
  std::shared_ptr<IRemoteInstanceCommunicator> RICommunicator;
  std::shared_ptr<IFileSystem> FileSystem = SystemFiles();
};

// One table's constants and its choice of storage.
struct TrieSettings {
  static constexpr std::size_t POINTER_LENGTH = 5;
  static constexpr std::size_t ROOT_SIZE = 64;

  bool InternalTable = false;
  std::string AlternativeTableStorageFolder;
  // Takes the place of the configuration's kind when `StorageWasOverriden` is set.
  eStorage AlternativeTableStorageType = eStorage::DISK;
  bool StorageWasOverriden = false;
  // Opening normally undoes an unfinished commit. This keeps it instead, which is right only for a table
  // whose first phase is known to be complete.
  bool FinishPendingCommit = false;
  // A killed process or a failed sync can leave a commit that shows but is not durable. Whatever was built on
  // it would be torn by a power cut, so this makes it durable on opening, at the price of two syncs.
  bool ConfirmLastCommit = false;
};

}  // namespace quorvex
