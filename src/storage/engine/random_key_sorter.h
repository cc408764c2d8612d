#pragma once

#include <map>
#include <memory>
#include <string>

#include "storage/encoding/data_types_convertor.h"

namespace quorvex {

class ITableSource;
class WriteQueue;

// Collects writes that come in random key order and applies them at the commit, sorted, which is much
// faster for large batches. Reads do not see them before. Used on the transaction's thread.
class RandomKeySorter {
 public:
  explicit RandomKeySorter(std::shared_ptr<ITableSource> tables);
  RandomKeySorter(RandomKeySorter&&) noexcept;
  RandomKeySorter& operator=(RandomKeySorter&&) noexcept;
  ~RandomKeySorter();

  // Replaces a queued insert of the key. The value must be of a type that could be a key.
  template <class TKey, class TValue>
  void Insert(std::string_view tableName, const TKey& key, const TValue& value) {
    const StoredForm key_form = DataTypesConvertor::KeyForm(key);
    QueueInsert(tableName, RequireKey(key_form), DataTypesConvertor::KeyForm(value).view());
  }

  // Queues a removal. If an insert of the key is queued it only cancels that, and a stored row stays;
  // after Flush(tableName) it does both.
  template <class TKey>
  void Remove(std::string_view tableName, const TKey& key) {
    QueueRemoval(tableName, RequireKey(DataTypesConvertor::KeyForm(key)), was_automatically_flushed_);
  }

  // Applies one table's queue now.
  void Flush(std::string_view tableName);
  // Applies every removal, then every insert.
  void Flush();

  // A hint for callers that flush by count; the sorter never flushes by itself.
  int AutomaticFlushLimitQuantityPerTable = 1'000'000;

 private:
  friend class ObjectStore;
  friend class Transaction;

  using Queues = std::map<std::string, std::unique_ptr<WriteQueue>, std::less<>>;

  static ByteSpan RequireKey(const StoredForm& key);
  void QueueInsert(std::string_view table, ByteSpan key, NullableByteSpan value);
  void QueueRemoval(std::string_view table, ByteSpan key, bool also_when_cancelling);
  // The value of the key's queued insert; valid until the next flush.
  NullableByteSpan TryGetValueByKey(std::string_view table, ByteSpan key);
  bool IsRemovalQueued(std::string_view table, ByteSpan key);
  void ApplyRemovals(std::string_view table);
  void ApplyInserts(std::string_view table);
  void Clear();

  std::shared_ptr<ITableSource> tables_;
  Queues inserts_;
  Queues removals_;
  bool was_automatically_flushed_ = false;
};

}  // namespace quorvex
