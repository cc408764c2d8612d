/*
 * Converts the text index's keys, word positions and word blocks to and from bytes. A block record
 * is a four-byte data length, the compressed bitmaps and optional spare room; WordBlock reads it,
 * changes bitmaps in memory and writes a new record. Records too short for what they claim raise
 * the damage error.
 */
#include "storage/layers/text/index_layout.h"

#include "storage/encoding/endian.h"
#include "storage/encoding/exception.h"
#include "storage/encoding/kolvi_codecs.h"
#include "storage/engine/nested_table.h"

namespace quorvex::text_index {
namespace {

constexpr std::size_t kNumberWidth = 4;
constexpr auto kGzip = Compression::eCompressionMethod::Gzip;

}  // namespace

Bytes WordListKey(std::int32_t internal_id, WordList list) {
  // Filled with the list's byte, of which only the last remains once the id is copied over the
  // first four.
  Bytes key(kNumberWidth + 1, static_cast<std::uint8_t>(list));
  std::ranges::copy(EncodeOrdered(internal_id), key.begin());
  return key;
}

NullableBytes ReadWordList(const NestedTable& word_lists, std::int32_t internal_id, WordList list) {
  return word_lists.Select<Bytes, NullableBytes>(WordListKey(internal_id, list)).Value();
}

void FailDamaged() { throw QuorvexException("The text index is damaged!"); }

WordPosition WordPosition::Parse(ByteSpan bytes) {
  if (bytes.size() < 2 * kNumberWidth) FailDamaged();
  return {DecodeOrdered<std::uint32_t>(bytes), DecodeOrdered<std::uint32_t>(bytes.subspan(kNumberWidth))};
}

Bytes WordPosition::ToBytes() const {
  // Block 1, number 2 becomes 0x0000000100000002; the block comes first, so positions sort by
  // block. Parse reads the two halves back.
  return CopyBytes(EncodeOrdered(std::uint64_t{BlockId} << 8 * kNumberWidth | NumberInBlock));
}

WordBlock::WordBlock(const NullableBytes& record) {
  if (!record) return;
  old_length_ = record->size();
  if (old_length_ < kNumberWidth) FailDamaged();
  const auto length = DecodeOrdered<std::int32_t>(*record);
  // An empty block still keeps old_length_, which ToRecord compares with.
  if (length < 1) return;
  if (kNumberWidth + length > old_length_) FailDamaged();
  Kolvi::Decode_DICT_PROTO_UINT_BYTEARRAY(ByteSpan(*record).subspan(kNumberWidth, length), bitmaps_, kGzip);
}

const Bytes* WordBlock::Find(std::uint32_t number) const {
  const auto found = bitmaps_.find(number);
  return found == bitmaps_.end() ? nullptr : &found->second;
}

void WordBlock::Store(std::uint32_t number, Bytes bitmap) { bitmaps_[number] = std::move(bitmap); }

Bytes WordBlock::ToRecord(std::int64_t minimal_length) const {
  const Bytes data = Kolvi::Encode_DICT_PROTO_UINT_BYTEARRAY(bitmaps_, kGzip).value_or(Bytes());
  std::size_t length = kNumberWidth + data.size();
  if (static_cast<std::int64_t>(length) < minimal_length) {
    length = minimal_length;
  } else if (length > old_length_) {
    // Leaves room to grow once the old record is outgrown: 100 bytes of data need 104, so an old
    // length of 50 gives 200, while an old length of 150 gives just 104. The maximum matters for
    // data under four bytes, where doubling would not cover the length field.
    length = std::max(length, 2 * data.size());
  }
  // The spare room is zeros, which the stored length tells the reader to ignore.
  Bytes record(length);
  std::ranges::copy(EncodeOrdered(static_cast<std::int32_t>(data.size())), record.begin());
  std::ranges::copy(data, record.begin() + kNumberWidth);
  return record;
}

}  // namespace quorvex::text_index
