#pragma once

#include <cstdint>
#include <vector>

#include "storage/encoding/bytes.h"
#include "storage/encoding/sequence.h"

namespace quorvex {

// The documents that hold one word: internal id n is bit n % 8 of byte n / 8. In the merges and walks an
// empty array stands for no documents, and missing bytes count as zero.
class WABI {
 public:
  WABI() = default;
  // From the stored form.
  explicit WABI(ByteSpan stored);

  // The array grows as needed and never shrinks.
  void Add(std::uint32_t index, bool value);
  void Resize(std::size_t len) { bits_.resize(len); }
  bool Contains(std::uint32_t index) const;
  // The stored form: protocol, compression flag, bits. None without bits.
  NullableBytes GetCompressedByteArray() const;
  const Bytes& GetUncompressedByteArray() const { return bits_; }

  // As long as the shortest array.
  static Bytes MergeByAndLogic(const std::vector<Bytes>& arrays);
  // As long as the longest.
  static Bytes MergeByOrLogic(const std::vector<Bytes>& arrays);
  static Bytes MergeByXorLogic(const std::vector<Bytes>& arrays);
  static Bytes MergeByExcludeLogic(const Bytes& a, const Bytes& b);

  // The ids set in every array, from `docStart` to `docStop` in the given direction. A bound below 1 is none.
  static Generator<std::uint32_t> TextSearch_AND_logic(const std::vector<Bytes>& arrays, int docStart = 0,
                                                       int docStop = 0, bool descending = true);
  // The ids set in any array, descending, to the end of the byte in which their count passes the maximum.
  static Generator<std::uint32_t> TextSearch_OR_logic(const std::vector<Bytes>& arrays,
                                                      int maximalReturnQuantity);

 private:
  Bytes bits_;
};

}  // namespace quorvex
