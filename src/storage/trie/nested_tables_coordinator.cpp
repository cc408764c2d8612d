/*
 * Keeps the nested tables of one owner in step with its rows, by key. Row changes rename, move or
 * empty the registered tables at once, while `committed_key_` still holds the old name. A commit
 * first writes the roots into the slots and afterwards adopts the new keys; a rollback returns to
 * the committed keys and attaches the tables to their slots again. Commit and Rollback recurse
 * into each remaining table's own registry.
 */
#include "storage/trie/nested_tables_coordinator.h"

#include "storage/trie/iterator_range.h"
#include "storage/trie/nested_table_internal.h"

namespace quorvex {

auto NestedTablesCoordinator::TablesOf(ByteSpan key) const {
  const auto [first, last] = by_key_.equal_range(key);
  return IteratorRange<decltype(by_key_)::const_iterator>{first, last};
}

// The copied pointers let callers release tables while looping, without breaking the loop or
// destroying the table at hand.
std::vector<NestedTablesCoordinator::Table> NestedTablesCoordinator::Tables() const {
  std::vector<Table> tables;
  tables.reserve(by_key_.size());
  for (const auto& [key, table] : by_key_) tables.push_back(table);
  std::ranges::sort(tables, {}, [](const Table& table) { return table->serial_; });
  return tables;
}

NestedTablesCoordinator::Table NestedTablesCoordinator::GetTable(ByteSpan key, std::uint32_t shift,
                                                                 bool useCache) {
  // A key change can bring several tables of one slot together. At most one of them is attached.
  Table found;
  // The committed view must not get a table that was renamed to this key since the last commit, as
  // its committed root belongs to another row.
  for (const auto& [row_key, table] : TablesOf(key)) {
    if (table->shift_from_value_start_ != shift || (useCache && !KeysEqual(table->committed_key_, key)))
      continue;
    if (!found || table->IsAttached()) found = table;
  }
  if (!found) {
    found = std::make_shared<NestedTableInternal>(owner_, key, shift, next_serial_++);
    by_key_.emplace(CopyBytes(key), found);
  }
  return found;
}

void NestedTablesCoordinator::Unregister(NestedTableInternal& table) {
  table.parent_ = nullptr;
  // Several tables may share a key, so the right one is found by address. The search has no end
  // test: the table must be registered, and under its current `key_`.
  auto entry = by_key_.lower_bound(table.key_);
  while (entry->second.get() != &table) ++entry;
  by_key_.erase(entry);
}

void NestedTablesCoordinator::Release(NestedTableInternal& table) {
  table.Dispose();
  Unregister(table);
}

void NestedTablesCoordinator::Dispose() {
  while (!empty()) Release(*by_key_.begin()->second);
}

void NestedTablesCoordinator::CloseAll() {
  for (const auto& [key, table] : by_key_) {
    if (table->open_count_ > 0) --table->open_count_;
  }
}

void NestedTablesCoordinator::Remove(ByteSpan key) {
  if (empty()) return;
  for (const auto& [row_key, table] : TablesOf(key)) table->Empty();
}

void NestedTablesCoordinator::RemoveAll() {
  for (const auto& [key, table] : by_key_) table->Empty();
}

void NestedTablesCoordinator::MoveNestedTablesRootStart(ByteSpan key, std::int64_t valueStart) {
  for (const auto& [row_key, table] : TablesOf(key))
    table->root_start_ = valueStart + table->shift_from_value_start_;
}

void NestedTablesCoordinator::ChangeKeyAndMoveNestedTablesRootStart(ByteSpan oldKey, ByteSpan newKey,
                                                                    std::int64_t valueStart) {
  // With equal keys, the removal would empty the very tables to be kept, and the loop would never
  // run out of entries.
  if (!KeysEqual(oldKey, newKey)) {
    Remove(newKey);
    while (IfKeyIsInNestedList(oldKey)) {
      auto entry = by_key_.extract(by_key_.find(oldKey));
      entry.key() = entry.mapped()->key_ = CopyBytes(newKey);
      by_key_.insert(std::move(entry));
    }
  }
  MoveNestedTablesRootStart(newKey, valueStart);
}

void NestedTablesCoordinator::WriteRoots() {
  for (const Table& table : Tables()) {
    if (table->TableIsModified()) table->WriteRoots(table->root_start_);
  }
}

void NestedTablesCoordinator::Commit() {
  for (const Table& table : Tables()) {
    table->committed_key_ = table->key_;
    table->modified_ = false;
    // Comes before the IsUnused() test, since a table counts as unused only once its own registry
    // is empty.
    table->nested_->Commit();
    if (table->IsUnused()) {
      Release(*table);
    } else if (table->state_ == NestedTableInternal::State::kEmptied) {
      Unregister(*table);  // Its handles read as empty from now on, whatever the row comes to hold.
    }
  }
}

void NestedTablesCoordinator::Rollback() {
  const std::vector<Table> tables = Tables();
  // The entries are filed under live keys, so the map is rebuilt from the committed ones.
  by_key_.clear();
  for (const Table& table : tables) {
    table->key_ = table->committed_key_;
    if (table->state_ != NestedTableInternal::State::kNamed)
      table->state_ = NestedTableInternal::State::kEmptied;
    table->modified_ = false;
    by_key_.emplace(table->key_, table);
  }
  for (const Table& table : tables) {
    if (table->state_ == NestedTableInternal::State::kEmptied) {
      const std::uint32_t shift = table->shift_from_value_start_;
      const std::int64_t root_start = owner_.FindSlot(table->key_, shift, false);
      // This table is itself registered, so GetTable makes no new one here. An attached result
      // means that an earlier table in the loop has taken the slot, and this one gives way.
      if (root_start == 0 || GetTable(table->key_, shift, false)->IsAttached()) {
        Release(*table);
        continue;
      }
      table->Attach(root_start);
    }
    // Runs after Attach, because the inner tables look for their slots through this table's root.
    table->nested_->Rollback();
    if (table->IsUnused()) Release(*table);
  }
}

}  // namespace quorvex
