/*
 * Gives the trie tests a table on a simulated disk together with ways to inspect and disturb it. A
 * Bed ties one set of files to a storage configuration and a remote server on the same files, so a
 * test can open tables, alter the files, or start again from what a crash would leave.
 */
#pragma once

#include <functional>
#include <map>

#include "storage/storage_matchers.h"
#include "storage/support/simulated_files.h"
#include "storage/trie/ltrie.h"
#include "storage/trie/nested_table_internal.h"
#include "storage/trie/remote_tables_handler.h"
#include "support/temp_folder.h"

namespace quorvex::test {

using Rows = std::map<Bytes, NullableBytes>;
using Failure = SimulatedFiles::Failure;
using Loss = SimulatedFiles::Loss;
using testing_support::TempFolder;

// Passed as the view argument: false includes uncommitted changes, true shows committed ones.
inline constexpr bool kLive = false;
inline constexpr bool kCommitted = true;
inline const std::string kTableFile = "db/1";

inline Bytes Text(std::string_view text) { return CopyBytes(AsBytes(text)); }

inline Rows RowsOf(LTrie& trie, bool view) {
  Rows rows;
  for (LTrieRow& row : trie.Iterate({}, view, false)) rows[row.Key] = row.GetFullValue(view);
  // A map merges equal keys, so a row visited twice shows up as a difference from the count.
  EXPECT_EQ(trie.Count(view), rows.size());
  return rows;
}

// Hands requests straight to a server.
class Loopback : public IRemoteInstanceCommunicator {
 public:
  explicit Loopback(std::shared_ptr<IFileSystem> files) : server("served", std::move(files)) {}

  Bytes Send(ByteSpan request) override {
    // The byte after the leading 01 is the command, recorded before the server acts on it.
    commands.push_back(request[1]);
    // Throws when the server gives no reply, so a request it does not recognize cannot pass
    // unnoticed.
    Bytes reply = server.ParseProtocol(request).value();
    // Runs after the server has done the work, so a replaced reply does not undo its effect.
    if (tamper) tamper(reply);
    return reply;
  }

  RemoteTablesHandler server;
  std::vector<int> commands;
  std::function<void(Bytes&)> tamper;
};

// Tables of one kind on a simulated disk.
struct Bed {
  explicit Bed(eStorage kind = eStorage::DISK,
               std::shared_ptr<SimulatedFiles> disk = std::make_shared<SimulatedFiles>())
      : files(std::move(disk)),
        remote(std::make_shared<Loopback>(files)),
        configuration{.Storage = kind, .RICommunicator = remote, .FileSystem = files} {}

  std::shared_ptr<LTrie> Open(const std::string& file = kTableFile, const TrieSettings& settings = {}) const {
    return LTrie::Open(file, settings, configuration, "table");
  }
  // Skips the trie, for tests that work on offsets and bytes.
  std::unique_ptr<IStorage> OpenBytes() const { return OpenStorage(kTableFile, {}, configuration); }
  // Builds a new server as well, so ids opened before the restart mean nothing to it. This Bed
  // stays usable.
  Bed AfterRestart(Loss loss, std::uint32_t seed = 0) const {
    return Bed(configuration.Storage, files->AfterRestart(loss, seed));
  }

  // Keep this order: `remote` is built from `files`, and `configuration` from both.
  std::shared_ptr<SimulatedFiles> files;
  std::shared_ptr<Loopback> remote;
  StorageConfiguration configuration;
};

}  // namespace quorvex::test
