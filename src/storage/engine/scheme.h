#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "storage/engine/configuration.h"

namespace quorvex {

class Fuse;
class LTrie;

// Opens one of the engine's own tables, which lie in the data folder and are not in the catalogue.
std::shared_ptr<LTrie> OpenInternalTable(const QuorvexConfiguration& configuration, std::string_view fileName,
                                         std::string tableName);
// Makes a change to such a table and commits it. Nothing reopens one that is lost to a failure, so that blows
// the fuse.
void ChangeInternalTable(LTrie& table, Fuse& fuse, const std::function<void()>& change);

// The catalogue: which user tables exist and where their files are. It also keeps the open tables, so that
// all transactions share one object for each. Any thread may call.
class Scheme {
 public:
  static constexpr std::string_view kMemoryPath = "MEMORY";

  Scheme(const QuorvexConfiguration& configuration, Fuse& fuse);

  bool IfUserTableExists(std::string_view userTableName);
  // In the order of their UTF-8 bytes.
  std::vector<std::string> GetUserTableNamesStartingWith(std::string_view mask);
  // The data file's path, "MEMORY" for a memory table, or the empty text for an unknown one.
  std::string GetTablePathFromTableName(std::string_view userTableName);

  // Deletes the table with its files; no transaction may be using it. An unknown name is no error.
  void DeleteTable(std::string_view userTableName);
  // Waits until no transaction holds the table, then replaces any table of the new name. An unknown old name
  // changes nothing. A new name that is malformed, or belongs in another place, raises an error.
  void RenameTable(std::string_view oldUserTableName, std::string_view newUserTableName);

  void Dispose();

  // Whether a table's files are closed when its last transaction ends. Keeping them saves reopening them.
  std::atomic<bool> AutoCloseOpenTables = true;

 private:
  friend class TransactionsJournal;
  friend class TransactionUnit;

  struct Location {
    eStorage storage;
    std::string folder;
    bool is_alternative;

    bool IsSamePlace(const Location& other) const;
    std::string PathOf(std::uint64_t file_number) const;
  };

  struct OpenTable {
    std::shared_ptr<LTrie> trie;
    std::uint64_t file_number;
    bool in_memory;  // Closing it would lose its rows.
    std::uint64_t open_count = 0;
  };

  // Opens the table, or gives null when it does not exist and `create` is false. Every table given must be
  // handed back through CloseTable.
  std::shared_ptr<LTrie> GetTable(std::string_view name, bool create);
  void CloseTable(const std::shared_ptr<LTrie>& table);
  // Closes the table for all its holders, and keeps it closed while `action` runs.
  void WithTableClosed(std::string_view name, const std::function<void()>& action);
  // Completes the second phase of a commit that the last run left unfinished.
  void FinishPendingCommit(std::string_view name);

  // These need the lock.
  Location Locate(std::string_view name) const;
  std::optional<std::uint64_t> FileNumberOf(std::string_view name) const;
  std::optional<std::uint64_t> FileNumberOrBlowFuse(std::string_view name) const;
  std::uint64_t CreateTable(std::string_view name, const Location& location);
  std::shared_ptr<LTrie> OpenFiles(std::string_view name, const Location& location, std::uint64_t file_number,
                                   TrieSettings settings) const;
  OpenTable Open(std::string_view name, std::optional<std::uint64_t> known_file_number);
  bool HoldsTable(const Location& location, std::uint64_t file_number) const;
  void DeleteFiles(const Location& location, std::uint64_t file_number) const;
  void Evict(std::string_view name);
  bool TryRename(std::string_view old_name, std::string_view new_name);

  const QuorvexConfiguration& configuration_;
  Fuse& fuse_;
  const std::shared_ptr<LTrie> catalogue_;

  std::mutex mutex_;
  std::condition_variable table_closed_;
  std::map<std::string, OpenTable, std::less<>> open_tables_;
  // The file numbers of the tables that this engine closed in working order.
  std::set<std::uint64_t> durably_closed_;
  std::uint64_t last_file_number_;
};

}  // namespace quorvex
