#pragma once

#include <cstdint>
#include <optional>

#include "storage/trie/kid_line.h"
#include "storage/trie/storage.h"

namespace quorvex {

// A key/value record, read in place.
struct RecordView {
  Link link = kNoLink;
  ByteSpan key;
  ByteSpan value;  // Empty unless `with_value` is set.
  std::int64_t value_start = 0;
  std::uint32_t value_length = 0;
  std::uint32_t capacity = 0;  // Room for the value to grow in; 0 when the record has none.
  bool is_null = false;
  bool with_value = false;
};

struct WrittenRecord {
  Link link = kNoLink;
  std::int64_t value_start = -1;
};

// Reads and writes the structures of a table's data file: roots, node lines, records and data blocks.
// The caller holds the storage's lock, and what is read in place is valid until the next call. Lengths and
// links that cannot be true raise QuorvexException before anything is allocated or overwritten.
class LTrieWriteCache {
 public:
  static constexpr std::size_t kMaxValueLength = 0x7FFF'FFFF;

  explicit LTrieWriteCache(IStorage& storage) : storage_(storage) {}

  IStorage& storage() const { return storage_; }
  [[noreturn]] void FailDamaged(const char* what, std::int64_t offset) const;

  LTrieRootNode RootNodeRead(bool useCache, std::int64_t root_start);
  void RootNodeWrite(std::int64_t root_start, const LTrieRootNode& root);
  KidLine GenerationNodeRead(bool useCache, Link pointer);

  // Nothing for a record of an unknown protocol.
  std::optional<RecordView> ReadRecord(bool useCache, Link link, bool with_value);
  ByteSpan ReadBytes(bool useCache, std::int64_t offset, std::size_t size);
  // The record of `key` in the trie whose top node is `top`. A node's own key comes without its value.
  std::optional<RecordView> FindRecord(bool useCache, Link top, ByteSpan key, bool with_value);

  // Writes over the record `old` of the same key, if there is one and the value fits; appends otherwise.
  WrittenRecord WriteKidValue(ByteSpan key, NullableByteSpan value, Link old);
  WrittenRecord WriteKidValuePartially(ByteSpan key, ByteSpan value, std::uint32_t startIndex, Link old);

  Bytes WriteDynamicDataBlock(ByteSpan initPtr, NullableByteSpan data, bool overwrite_is_allowed);
  NullableBytes ReadDynamicDataBlock(ByteSpan initPtr, bool useCache);

 private:
  std::optional<RecordView> ReadOldRecord(ByteSpan key, Link link, bool with_value);
  // Starts `record_` with a head and the key. A capacity makes it a record with room to grow.
  void BeginRecord(ByteSpan key, std::uint32_t length_field, std::optional<std::uint32_t> capacity);
  WrittenRecord StoreRecord(std::size_t value_length, Link over);

  IStorage& storage_;
  Bytes scratch_;
  Bytes record_;
};

// Raises DYNAMIC_DATA_BLOCK_VALUE_IS_BIG for a length that a record or block cannot hold.
void CheckValueLength(std::uint64_t length);

}  // namespace quorvex
