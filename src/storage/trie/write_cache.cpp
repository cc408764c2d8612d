/*
 * Translates between a table's structures and the bytes of its data file. A lookup follows node
 * lines from the top, one key byte per step, until it reaches a record or runs out of key. A write
 * reads the old record, lets PlaceRewrite choose between overwriting and appending, and assembles
 * the new record in `record_` before storing it in one piece. Reads hand out views that may lie in
 * the shared `scratch_`, so each must be used or copied before the next read. Data blocks have no
 * head in the file: their offset, capacity and length live in the pointer the caller keeps.
 */
#include "storage/trie/write_cache.h"

#include "storage/encoding/exception.h"

namespace quorvex {
namespace {

// A record is: protocol, key length, value length, capacity (growing records only), key, value.
constexpr std::uint8_t kPlainProtocol = 0;
constexpr std::uint8_t kGrowingProtocol = 1;
constexpr std::size_t kKeyLengthWidth = 2;
constexpr std::size_t kLengthWidth = 4;
constexpr std::size_t kValueLengthOffset = 1 + kKeyLengthWidth;
// The plain head takes 1 + 2 + 4 = 7 bytes and the growing one 11.
constexpr std::size_t kPlainHead = kValueLengthOffset + kLengthWidth;
constexpr std::size_t kGrowingHead = kPlainHead + kLengthWidth;
// The top bit of the length field marks a null value. CheckValueLength keeps real lengths at or
// below 0x7FFFFFFF, so none of them can set it.
constexpr std::uint32_t kNullLength = 0x8000'0000;

// Sized so that one read usually holds all that is wanted.
constexpr std::size_t kFirstKeyRead = 111;
constexpr std::size_t kFirstValueRead = 4096;

// The 16 bytes that an application keeps for a data block.
struct BlockPointer {
  static constexpr std::size_t kOffsetWidth = 8;
  static constexpr std::size_t kSize = kOffsetWidth + 2 * kLengthWidth;

  std::int64_t offset = 0;  // 0 for none.
  std::uint32_t capacity = 0;
  std::uint32_t length = 0;

  static BlockPointer Parse(ByteSpan bytes) {
    // Input of another size counts as no pointer, which makes a write append and a read return
    // nothing.
    if (bytes.size() != kSize) return {};
    // Only the last five of the eight offset bytes are read, since links in the file are that
    // wide.
    constexpr std::size_t kStored = TrieSettings::POINTER_LENGTH;
    return {static_cast<std::int64_t>(LoadBigEndian(&bytes[kOffsetWidth - kStored], kStored)),
            static_cast<std::uint32_t>(LoadBigEndian(&bytes[kOffsetWidth], kLengthWidth)),
            static_cast<std::uint32_t>(LoadBigEndian(&bytes[kOffsetWidth + kLengthWidth], kLengthWidth))};
  }

  Bytes ToBytes() const {
    Bytes bytes;
    bytes.reserve(kSize);
    AppendBigEndian(bytes, offset, kOffsetWidth);
    AppendBigEndian(bytes, capacity, kLengthWidth);
    AppendBigEndian(bytes, length, kLengthWidth);
    return bytes;
  }
};

// Where a record is written, and in which form. By default it is a plain one at the end of the file.
struct Placement {
  Link over = kNoLink;
  std::optional<std::uint32_t> capacity;
};

// For a new value of `length` bytes under the key of `old`.
Placement PlaceRewrite(const std::optional<RecordView>& old, std::uint32_t length) {
  // A value that moves gets a capacity equal to its length, so later values that are no longer
  // than it can be written in place.
  const Placement moved = {kNoLink, length};
  if (!old) return moved;
  // With capacity 10, a value of 4 bytes stays here and the capacity remains 10, while one of 12
  // is appended with capacity 12.
  if (old->capacity > 0) return length <= old->capacity ? Placement{old->link, old->capacity} : moved;
  if (old->value_length == length) return {old->link, std::nullopt};
  // The capacity field takes its four bytes from the value, so the record keeps its size.
  if (old->value_length >= length + kLengthWidth) return {old->link, old->value_length - kLengthWidth};
  // A plain record with 20 value bytes takes 10 new ones in place, with capacity 16, because 7 +
  // 20 equals 11 + 16. For 18 there is no room for the capacity field, so the record moves.
  return moved;
}

}  // namespace

void CheckValueLength(std::uint64_t length) {
  if (length > LTrieWriteCache::kMaxValueLength) {
    throw QuorvexException::Throw(eQuorvexExceptions::DYNAMIC_DATA_BLOCK_VALUE_IS_BIG);
  }
}

void LTrieWriteCache::FailDamaged(const char* what, std::int64_t offset) const {
  throw QuorvexException("Table file \"" + storage_.Table_FileName() + "\" holds no valid " + what +
                         " at offset " + std::to_string(offset) + "!");
}

LTrieRootNode LTrieWriteCache::RootNodeRead(bool useCache, std::int64_t root_start) {
  const ByteSpan record = storage_.Peek(useCache, root_start, TrieSettings::ROOT_SIZE, scratch_);
  if (record.size() < TrieSettings::ROOT_SIZE) FailDamaged("root", root_start);
  return LTrieRootNode::DeserializeRootNode(record);
}

void LTrieWriteCache::RootNodeWrite(std::int64_t root_start, const LTrieRootNode& root) {
  storage_.Table_WriteByOffset(root_start, root.SerializeRootNode());
}

KidLine LTrieWriteCache::GenerationNodeRead(bool useCache, Link pointer) {
  if (pointer == kNoLink) return {};
  const ByteSpan bytes =
      storage_.Peek(useCache, pointer, KidLine::kLengthWidth + KidLine::kMaxSize, scratch_);
  if (bytes.size() < KidLine::kLengthWidth) FailDamaged("node", pointer);
  const std::size_t length = LoadBigEndian(bytes.data(), KidLine::kLengthWidth);
  if (length == 0) return {};
  // A line is one link plus whole slots, so any other remainder means the pointer does not lead to
  // a node.
  if (KidLine::kLengthWidth + length > bytes.size() || length % KidLine::kSlotSize != KidLine::kLinkWidth) {
    FailDamaged("node", pointer);
  }
  return KidLine(bytes.subspan(KidLine::kLengthWidth, length));
}

std::optional<RecordView> LTrieWriteCache::ReadRecord(bool useCache, Link link, bool with_value) {
  ByteSpan bytes = storage_.Peek(useCache, link, with_value ? kFirstValueRead : kFirstKeyRead, scratch_);
  if (bytes.empty()) FailDamaged("record", link);
  if (bytes[0] > kGrowingProtocol) return std::nullopt;
  const bool growing = bytes[0] == kGrowingProtocol;
  const std::size_t head = growing ? kGrowingHead : kPlainHead;
  if (bytes.size() < head) FailDamaged("record", link);

  RecordView record{.link = link, .with_value = with_value};
  const std::size_t key_length = LoadBigEndian(&bytes[1], kKeyLengthWidth);
  const auto length_field =
      static_cast<std::uint32_t>(LoadBigEndian(&bytes[kValueLengthOffset], kLengthWidth));
  record.is_null = length_field & kNullLength;
  record.value_length = record.is_null ? 0 : length_field;
  record.capacity = growing ? LoadBigEndian(&bytes[kPlainHead], kLengthWidth) : 0;
  record.value_start = link + head + key_length;

  // The full extent includes unused capacity, because a later rewrite may fill it. It is checked
  // against the end of the view before the second read, so a false length fails before it can ask
  // for a huge buffer.
  const std::size_t whole = head + key_length + std::max(record.value_length, record.capacity);
  if (whole > bytes.size()) {
    if (link + static_cast<std::int64_t>(whole) > storage_.ViewEnd(useCache)) FailDamaged("record", link);
    // Only what is wanted is read again: a plain record with a 200-byte key needs 207 bytes when
    // the value is not asked for.
    const std::size_t wanted = head + key_length + (with_value ? record.value_length : 0);
    if (wanted > bytes.size()) bytes = storage_.Peek(useCache, link, wanted, scratch_);
  }
  // The views are taken only now, since the second Peek may have replaced the bytes of the first.
  record.key = bytes.subspan(head, key_length);
  if (with_value) record.value = bytes.subspan(head + key_length, record.value_length);
  return record;
}

ByteSpan LTrieWriteCache::ReadBytes(bool useCache, std::int64_t offset, std::size_t size) {
  if (size == 0) return {};
  if (offset + static_cast<std::int64_t>(size) > storage_.ViewEnd(useCache)) FailDamaged("data", offset);
  return storage_.Peek(useCache, offset, size, scratch_);
}

std::optional<RecordView> LTrieWriteCache::FindRecord(bool useCache, Link top, ByteSpan key,
                                                      bool with_value) {
  Link node = top;
  for (const std::uint8_t byte : key) {
    const LTrieKid kid = GenerationNodeRead(useCache, node).Find(byte);
    if (kid.Ptr == kNoLink) return std::nullopt;
    if (!kid.LinkToNode) {
      std::optional<RecordView> record = ReadRecord(useCache, kid.Ptr, with_value);
      // A kid can point to a record before the key is used up, so the path proves only a prefix. A
      // search for "abd" may arrive at the record of "abc", and the comparison turns that into a
      // miss.
      if (record && !KeysEqual(record->key, key)) record.reset();
      return record;
    }
    node = kid.Ptr;
  }
  // The path has spelled out the whole key here, so no comparison is needed. An empty key ends at
  // the top node itself.
  const Link value = GenerationNodeRead(useCache, node).value();
  return value == kNoLink ? std::nullopt : ReadRecord(useCache, value, false);
}

std::optional<RecordView> LTrieWriteCache::ReadOldRecord(ByteSpan key, Link link, bool with_value) {
  std::optional<RecordView> record = ReadRecord(false, link, with_value);
  // The caller claims that this link belongs to the key, so a mismatch is damage and not a miss.
  // Going on could overwrite another key's record.
  if (record && !KeysEqual(record->key, key)) FailDamaged("record", link);
  return record;
}

void LTrieWriteCache::BeginRecord(ByteSpan key, std::uint32_t length_field,
                                  std::optional<std::uint32_t> capacity) {
  std::array<std::uint8_t, kGrowingHead> head{capacity ? kGrowingProtocol : kPlainProtocol};
  StoreBigEndian(&head[1], key.size(), kKeyLengthWidth);
  StoreBigEndian(&head[kValueLengthOffset], length_field, kLengthWidth);
  StoreBigEndian(&head[kPlainHead], capacity.value_or(0), kLengthWidth);
  // The array has room for the longer head, and a plain record leaves its last four bytes out.
  record_.assign(head.begin(), head.begin() + (capacity ? kGrowingHead : kPlainHead));
  Append(record_, key);
}

WrittenRecord LTrieWriteCache::StoreRecord(std::size_t value_length, Link over) {
  Link link = over;
  if (over == kNoLink) {
    link = storage_.Table_WriteToTheEnd(record_);
  } else {
    storage_.Table_WriteByOffset(over, record_);
  }
  // The value is the tail of the record: with link 1000, a 3-byte key and 10 value bytes in plain
  // form, it starts at 1000 + 20 - 10 = 1010.
  return {link, link + static_cast<std::int64_t>(record_.size() - value_length)};
}

WrittenRecord LTrieWriteCache::WriteKidValue(ByteSpan key, NullableByteSpan value, Link old) {
  const ByteSpan bytes = value.value_or(ByteSpan());
  CheckValueLength(bytes.size());
  const auto length = static_cast<std::uint32_t>(bytes.size());

  // Without an old record the default stands: a plain record at the end. Room to grow comes only
  // with a rewrite.
  Placement placement;
  if (old != kNoLink) placement = PlaceRewrite(ReadOldRecord(key, old, false), length);
  // Null and empty both store no value bytes, and only the length field tells them apart.
  BeginRecord(key, value ? length : kNullLength, placement.capacity);
  Append(record_, bytes);
  return StoreRecord(length, placement.over);
}

WrittenRecord LTrieWriteCache::WriteKidValuePartially(ByteSpan key, ByteSpan value, std::uint32_t startIndex,
                                                      Link old) {
  // Added in 64 bits, because a large `startIndex` could wrap around in 32 and pass the check.
  CheckValueLength(std::uint64_t{startIndex} + value.size());
  const std::optional<RecordView> record = old == kNoLink ? std::nullopt : ReadOldRecord(key, old, true);
  const ByteSpan old_value = record ? record->value : ByteSpan();
  // The old tail survives: 5 bytes at index 2 of a 10-byte value leave 10, and at index 8 they
  // make 13.
  const auto length = static_cast<std::uint32_t>(std::max(old_value.size(), startIndex + value.size()));

  Placement placement;
  if (old != kNoLink) placement = PlaceRewrite(record, length);
  BeginRecord(key, length, placement.capacity);
  const std::size_t value_offset = record_.size();
  // The old value is a view into storage, so it is copied before StoreRecord changes anything, and
  // the new bytes are then laid over the copy.
  Append(record_, old_value);
  record_.resize(value_offset + length);
  std::ranges::copy(value, record_.begin() + value_offset + startIndex);
  return StoreRecord(length, placement.over);
}

Bytes LTrieWriteCache::WriteDynamicDataBlock(ByteSpan initPtr, NullableByteSpan data,
                                             bool overwrite_is_allowed) {
  BlockPointer block = overwrite_is_allowed ? BlockPointer::Parse(initPtr) : BlockPointer();
  // Without an offset, a leftover capacity must not pass for usable room.
  if (block.offset == 0) block = {};
  if (!data) {
    // The offset and capacity stay in the pointer, so a later value can use the same room again.
    block.length = kNullLength;
    return block.ToBytes();
  }
  CheckValueLength(data->size());
  block.length = static_cast<std::uint32_t>(data->size());
  // With capacity 100, a block of 60 bytes is written in place and keeps its capacity. One of 120
  // goes to the end under a new offset, so the caller must store the returned pointer.
  if (block.capacity == 0 || block.capacity < block.length) {
    block.offset = storage_.Table_WriteToTheEnd(*data);
    block.capacity = block.length;
  } else if (block.offset < std::int64_t{TrieSettings::ROOT_SIZE} ||
             block.offset + block.capacity > storage_.ViewEnd(false)) {
    FailDamaged("data block", block.offset);
  } else if (!data->empty()) {
    storage_.Table_WriteByOffset(block.offset, *data);
  }
  return block.ToBytes();
}

NullableBytes LTrieWriteCache::ReadDynamicDataBlock(ByteSpan initPtr, bool useCache) {
  const BlockPointer block = BlockPointer::Parse(initPtr);
  // A missing or null block gives no value, while a block of length 0 gives an empty one.
  if (block.offset == 0 || block.length & kNullLength) return std::nullopt;
  return CopyBytes(ReadBytes(useCache, block.offset, block.length));
}

}  // namespace quorvex
