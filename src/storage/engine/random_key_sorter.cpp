/*
 * Holds a queue of inserts and a queue of removals for each table and plays them into the tables
 * in key order. Removals are applied before inserts, so a key that is in both queues ends up with
 * its queued value. ObjectStore also asks the queues directly, to see rows that have not reached
 * the table yet.
 */
#include "storage/engine/random_key_sorter.h"

#include "storage/engine/table_source.h"
#include "storage/engine/write_queue.h"

namespace quorvex {
namespace {

WriteQueue& QueueOf(auto& queues, std::string_view table) {
  auto found = queues.find(table);
  if (found == queues.end()) found = queues.emplace(table, std::make_unique<WriteQueue>()).first;
  return *found->second;
}

// Unlike QueueOf it creates no queue, so asking about a table leaves no trace.
WriteQueue::Entry* FindEntry(auto& queues, std::string_view table, ByteSpan key) {
  const auto found = queues.find(table);
  return found == queues.end() ? nullptr : found->second->Find(key);
}

}  // namespace

// The move operations and the destructor are defined here because WriteQueue must be a complete
// type for them.
RandomKeySorter::RandomKeySorter(std::shared_ptr<ITableSource> tables) : tables_(std::move(tables)) {}
RandomKeySorter::RandomKeySorter(RandomKeySorter&&) noexcept = default;
RandomKeySorter& RandomKeySorter::operator=(RandomKeySorter&&) noexcept = default;
RandomKeySorter::~RandomKeySorter() = default;

// The span may view bytes held by `key`, so it must not be used after `key` is gone.
ByteSpan RandomKeySorter::RequireKey(const StoredForm& key) {
  if (!key.view()) throw std::invalid_argument("RandomKeySorter, key can't be null");
  return *key.view();
}

void RandomKeySorter::QueueInsert(std::string_view table, ByteSpan key, NullableByteSpan value) {
  QueueOf(inserts_, table).Add(key, value);
}

// Insert K, then remove K: without the flag only the insert is cancelled. With it a removal is
// queued too, which is needed when an earlier flush may have stored a row for K.
void RandomKeySorter::QueueRemoval(std::string_view table, ByteSpan key, bool also_when_cancelling) {
  WriteQueue::Entry* insert = FindEntry(inserts_, table, key);
  if (insert) insert->cancelled = true;
  if (!insert || also_when_cancelling) QueueOf(removals_, table).Add(key, std::nullopt);
}

// Null means either that no insert is queued or that the queued value is null.
NullableByteSpan RandomKeySorter::TryGetValueByKey(std::string_view table, ByteSpan key) {
  const WriteQueue::Entry* insert = FindEntry(inserts_, table, key);
  return insert ? insert->value() : std::nullopt;
}

// Stays true when the key is inserted again later, so callers look for a queued insert first.
bool RandomKeySorter::IsRemovalQueued(std::string_view table, ByteSpan key) {
  return FindEntry(removals_, table, key) != nullptr;
}

void RandomKeySorter::ApplyRemovals(std::string_view table) {
  const auto queue = removals_.find(table);
  if (queue == removals_.end()) return;
  const WriteView view = tables_->Write(table);
  for (const WriteQueue::Entry& entry : queue->second->Sorted()) view.trie->Remove(entry.key());
}

void RandomKeySorter::ApplyInserts(std::string_view table) {
  const auto queue = inserts_.find(table);
  if (queue == inserts_.end()) return;
  const WriteView view = tables_->Write(table);
  const auto& entries = queue->second->Sorted();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The bytes lie in the order of queuing, so in key order each of them would miss the cache.
    constexpr std::size_t kLookAhead = 4;
    // The test keeps the index in range: with 10 entries, i = 5 fetches entry 9 and later steps
    // fetch nothing.
    if (i + kLookAhead < entries.size()) __builtin_prefetch(entries[i + kLookAhead].bytes);
    view.trie->Add(entries[i].key(), entries[i].value());
  }
}

// A failed write rolls its table back, so the queues are kept until all of them have been applied.
void RandomKeySorter::Flush(std::string_view tableName) {
  ApplyRemovals(tableName);
  ApplyInserts(tableName);
  removals_.erase(std::string(tableName));
  inserts_.erase(std::string(tableName));
  // One flag serves all tables, so later removals in other tables are queued in full as well,
  // until Clear resets it.
  was_automatically_flushed_ = true;
}

void RandomKeySorter::Flush() {
  // The loops walk the maps themselves, so the Apply methods must not erase queues.
  for (const auto& [table, queue] : removals_) ApplyRemovals(table);
  for (const auto& [table, queue] : inserts_) ApplyInserts(table);
  Clear();
}

void RandomKeySorter::Clear() {
  inserts_.clear();
  removals_.clear();
  was_automatically_flushed_ = false;
}

}  // namespace quorvex
