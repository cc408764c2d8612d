#pragma once

#include <memory_resource>
#include <unordered_map>

#include "storage/encoding/bytes.h"

namespace quorvex {

// One table's queued writes, where the last one for a key counts. Adding only appends to a log; the index by
// key is built when somebody asks, which a bulk load never does.
class WriteQueue {
 public:
  struct Entry {
    ByteSpan key() const { return {bytes, key_size}; }
    NullableByteSpan value() const {
      return has_value ? NullableByteSpan(ByteSpan(bytes + key_size, value_size)) : std::nullopt;
    }

    std::uint64_t key_start;  // The first eight bytes as a number: most comparisons need no more.
    const std::uint8_t* bytes;
    std::size_t serial;
    std::size_t key_size;
    std::size_t value_size;
    bool has_value;
    bool cancelled = false;
  };

  void Add(ByteSpan key, NullableByteSpan value);
  // Null when nothing is queued for the key. Valid until the next Add or Sorted.
  Entry* Find(ByteSpan key);
  // The entries that count, in key order.
  const std::vector<Entry>& Sorted();

 private:
  std::pmr::monotonic_buffer_resource arena_;
  std::vector<Entry> entries_;
  std::size_t next_serial_ = 0;
  std::unordered_map<std::string_view, std::size_t> index_;
  std::size_t indexed_ = 0;
};

}  // namespace quorvex
