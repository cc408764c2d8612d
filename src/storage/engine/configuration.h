#pragma once

#include <string>

#include "storage/encoding/ordered_map.h"
#include "storage/trie/trie_settings.h"

namespace quorvex {

// What an application fills in before it builds an engine. `Storage`, `Backup`, `RICommunicator` and
// `FileSystem` come from the base.
struct QuorvexConfiguration : StorageConfiguration {
  using eStorage = quorvex::eStorage;

  struct TextSearchConfiguration {
    int QuantityOfWordsInBlock = 1000;
    int MinimalBlockReservInBytes = 100'000;
    // The longest piece that is cut from a "contains" word.
    int MaximalWordSize = 50;
  };

  struct VectorlayerConfiguration {
    // The most children that a centroid keeps before it is split; held within 50 to 5000.
    int Dense = 1000;
  };

  // Relative, for a remote engine.
  std::string QuorvexDataFolderName;
  // From table-name pattern to folder; the first match wins. An empty folder means "in memory".
  OrderedMap<std::string, std::string> AlternativeTablesLocations;
  TextSearchConfiguration TextSearchConfig;
  // Refuses at once a second write table that SynchronizeTables did not reserve, rather than risk a deadlock.
  bool NotifyAhead_WhenWriteTablePossibleDeadlock = true;
  VectorlayerConfiguration VectorLayerConfig;

  // Writes out and closes the current backup file.
  void Dispose() const {
    if (Backup) Backup->Dispose();
  }
};

}  // namespace quorvex
