#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

#include "storage/trie/ltrie.h"

namespace quorvex {

class NestedTableSource;

// A table as one read should see it.
struct ReadView {
  std::shared_ptr<LTrie> trie;  // Null when the table does not exist.
  bool useCache = false;        // The committed state, rather than the writer's.
  // The nested table that is read, which its rows keep open; null for a user table.
  std::shared_ptr<NestedTableSource> nested;
};

// A table that may be written. While the view lives, no other thread can end its transaction.
struct WriteView {
  std::shared_ptr<LTrie> trie;  // Null for a nested table that does not exist: the write is dropped.
  std::unique_lock<std::recursive_mutex> guard;
};

// Where the typed operations get their table: from a transaction by name, or from a nested table.
class ITableSource {
 public:
  virtual ~ITableSource() = default;

  virtual ReadView Read(std::string_view tableName, bool AsReadVisibilityScope) = 0;
  virtual WriteView Write(std::string_view tableName) = 0;

  std::atomic<bool> lazy_values = true;
};

}  // namespace quorvex
