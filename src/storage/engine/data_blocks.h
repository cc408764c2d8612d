#pragma once

// A fixed address is the pointer to a 16-byte block that holds the pointer to the data, so the data may
// move while its address stays.

#include "storage/trie/ltrie.h"

namespace quorvex {

inline constexpr std::uint32_t kBlockPointerSize = 16;

// Sets whether the table may overwrite in place, until the end of the scope.
class OverwriteSwitch {
 public:
  OverwriteSwitch(LTrie& table, bool allowed) : table_(table), before_(table.OverWriteIsAllowed()) {
    table_.SetOverWriteIsAllowed(allowed);
  }
  OverwriteSwitch(const OverwriteSwitch&) = delete;
  OverwriteSwitch& operator=(const OverwriteSwitch&) = delete;
  ~OverwriteSwitch() { table_.SetOverWriteIsAllowed(before_); }

 private:
  LTrie& table_;
  const bool before_;
};

// Writes behind `address`, or behind a new one when there is none, and gives the address.
Bytes WriteFixedBlock(LTrie& table, NullableByteSpan address, NullableByteSpan data);
NullableBytes ReadFixedBlock(LTrie& table, NullableByteSpan address, bool useCache);

}  // namespace quorvex
