#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "storage/encoding/bytes.h"

namespace quorvex {

class LTrie;
class NestedTableInternal;

// One table's registry of the nested tables of its rows: those that are open, and those with changes that
// are not committed yet. The master's lock guards it.
class NestedTablesCoordinator {
 public:
  using Table = std::shared_ptr<NestedTableInternal>;

  explicit NestedTablesCoordinator(LTrie& owner) : owner_(owner) {}

  bool empty() const { return by_key_.empty(); }
  bool IfKeyIsInNestedList(ByteSpan key) const { return by_key_.contains(key); }
  // The table for an opening through the given view; a new one is registered if none can serve.
  Table GetTable(ByteSpan key, std::uint32_t shift, bool useCache);
  // Disposes the table and lets go of it.
  void Release(NestedTableInternal& table);
  void Dispose();
  // Takes one opening off every table, and releases none.
  void CloseAll();

  // What happened to the owner's rows.
  void Remove(ByteSpan key);
  void RemoveAll();
  void MoveNestedTablesRootStart(ByteSpan key, std::int64_t valueStart);
  void ChangeKeyAndMoveNestedTablesRootStart(ByteSpan oldKey, ByteSpan newKey, std::int64_t valueStart);

  // Before the master's storage commits: writes the changed tables' nodes, and their roots into the slots.
  void WriteRoots();
  // After it has committed.
  void Commit();
  // After it has rolled back, and the owner has read its own root again.
  void Rollback();

 private:
  // A snapshot, in the order of registration.
  std::vector<Table> Tables() const;
  auto TablesOf(ByteSpan key) const;
  void Unregister(NestedTableInternal& table);

  LTrie& owner_;
  std::multimap<Bytes, Table, KeyLess> by_key_;  // By the row's key in the live view.
  std::uint64_t next_serial_ = 0;
};

}  // namespace quorvex
