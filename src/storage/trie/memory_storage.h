#pragma once

#include <cstdint>
#include <map>

#include "storage/encoding/bytes.h"

namespace quorvex {

// A growable byte buffer with an end marker, smaller than 2 GiB. Its owner's lock guards it.
class MemoryStorage {
 public:
  enum class eMemoryExpandStartegy { MULTIPLY_CAPACITY_BY_2 = 0, FIXED_LENGTH_INCREASE = 1 };

  MemoryStorage(std::int64_t initialCapacity, std::int64_t increaseOnBytes,
                eMemoryExpandStartegy strategy = eMemoryExpandStartegy::FIXED_LENGTH_INCREASE);

  // One past the highest byte written since the last Clear().
  std::int64_t Eof() const { return end_; }
  std::int64_t MemorySize() const { return std::ssize(buffer_); }
  // The bytes up to the end marker, valid until the next change.
  ByteSpan RawBuffer() const { return {buffer_.data(), static_cast<std::size_t>(end_)}; }
  Bytes GetFullData() const { return CopyBytes(RawBuffer()); }
  // Bounded by the capacity, not by the end marker; null when `offset` lies outside it.
  NullableBytes Read(std::int64_t offset, std::int64_t length) const;

  // Gives the offset of the first byte. Growing to 2 GiB raises std::overflow_error.
  std::int64_t Write_ToTheEnd(ByteSpan data);
  // `offset` may lie past the end marker. A negative one writes nothing.
  void Write_ByOffset(std::int64_t offset, ByteSpan data);
  void Writes_ByOffsets(const std::map<std::int64_t, Bytes>& datas);

  // Without resizing, the old bytes stay in the buffer.
  void Clear(bool withInternalArrayResize);
  // Releases the memory; Clear(true) makes the buffer usable again.
  void Dispose();

 private:
  void Grow(std::int64_t up_to);

  const std::int64_t initial_capacity_;
  const std::int64_t increase_;
  const eMemoryExpandStartegy strategy_;
  Bytes buffer_;
  std::int64_t end_ = 0;
};

}  // namespace quorvex
