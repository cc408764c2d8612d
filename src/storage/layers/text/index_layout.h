#pragma once

// How a text index lies in the rows of its table.

#include <compare>
#include <cstdint>
#include <map>

#include "storage/encoding/bytes.h"

namespace quorvex {
class NestedTable;
}

namespace quorvex::text_index {

// Rows whose first slot holds a nested table.
inline constexpr std::uint8_t kExternalToInternalRow = 1;
inline constexpr std::uint8_t kInternalToExternalRow = 2;
inline constexpr std::uint8_t kWordListsRow = 3;
inline constexpr std::uint8_t kBlocksRow = 10;
inline constexpr std::uint8_t kWordsRow = 20;

// Plain rows. The two counters have four-byte keys.
inline constexpr std::uint8_t kLastPassRow = 4;
inline constexpr std::int32_t kCurrentBlockRow = 11;
inline constexpr std::int32_t kNumberInBlockRow = 12;

enum class WordList : std::uint8_t {
  kIndexed = 0,  // What the bitmaps say about the document.
  kPending = 1,  // What the next indexing pass has to make them say.
};

Bytes WordListKey(std::int32_t internal_id, WordList list);
NullableBytes ReadWordList(const NestedTable& word_lists, std::int32_t internal_id, WordList list);

[[noreturn]] void FailDamaged();

// Where a word's bitmap is kept, for good.
struct WordPosition {
  std::uint32_t BlockId = 0;
  std::uint32_t NumberInBlock = 0;

  static WordPosition Parse(ByteSpan bytes);
  Bytes ToBytes() const;
  auto operator<=>(const WordPosition&) const = default;
};

// The stored bitmaps of up to a thousand words, by their numbers.
class WordBlock {
 public:
  // No record is an empty block.
  explicit WordBlock(const NullableBytes& record);

  // Null when the block has no such number.
  const Bytes* Find(std::uint32_t number) const;
  void Store(std::uint32_t number, Bytes bitmap);
  // With a reserve, so that the block can mostly be rewritten in place.
  Bytes ToRecord(std::int64_t minimal_length) const;

 private:
  std::map<std::uint32_t, Bytes> bitmaps_;
  std::size_t old_length_ = 0;
};

}  // namespace quorvex::text_index
