/*
 * Gives engine tests a fixture that runs an engine on a simulated disk and can cut its power, with
 * helpers to fill tables and list their keys. Restart carries the disk over to a new engine, so
 * data passes from one engine to the next only through what was synced.
 */
#pragma once

#include <future>

#include "storage/quorvex.h"
#include "storage/trie/trie_bed.h"

namespace quorvex::test {

inline QuorvexConfiguration ConfigurationOn(std::shared_ptr<IFileSystem> files) {
  QuorvexConfiguration configuration;
  configuration.QuorvexDataFolderName = "db";
  configuration.FileSystem = std::move(files);
  configuration.AlternativeTablesLocations = {{"mem_*", ""}, {"far*", "elsewhere"}};
  configuration.VectorLayerConfig.Dense = 50;
  return configuration;
}

// An engine on a simulated disk.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { Restart(); }

  // Cuts the power and starts again, after `while_off` has done what it will to the disk.
  void Restart(const std::function<void(SimulatedFiles&)>& while_off = {}) {
    // The old engine keeps the old disk and is destroyed only after the new one is built, so
    // nothing it writes while closing reaches the new disk.
    files_ = files_->AfterRestart(Loss::kUnsynced);
    if (while_off) while_off(*files_);
    engine_ = std::make_unique<QuorvexEngine>(ConfigurationOn(files_));
  }

  Transaction Begin() { return engine_->GetTransaction(); }

  // Commits rows whose values equal their keys.
  void Fill(std::string_view table, const std::vector<int>& keys) {
    Transaction t = Begin();
    for (const int key : keys) t.Insert(table, key, key);
    t.Commit();
  }

  std::shared_ptr<SimulatedFiles> files_ = std::make_shared<SimulatedFiles>();
  std::unique_ptr<QuorvexEngine> engine_;
};

template <class K, class V>
std::vector<K> Keys(const Sequence<Row<K, V>>& rows) {
  std::vector<K> keys;
  for (const auto& row : rows) keys.push_back(row.Key());
  return keys;
}

inline std::vector<int> KeysIn(const Transaction& t, std::string_view table) {
  return Keys(t.SelectForward<int, int>(table));
}

// The launch policy forces a separate thread. Keep the returned future: its destructor waits for
// the work, so dropping it would make the call block.
auto InBackground(auto work) { return std::async(std::launch::async, std::move(work)); }

}  // namespace quorvex::test
