/*
 * Implements a byte buffer that grows on demand and tracks the end of its written part. Appends
 * and batch writes go through Write_ByOffset, which checks the size limit, grows the buffer if
 * needed and only then moves the end marker, so a failed write leaves the marker where it was.
 */
#include "storage/trie/memory_storage.h"

#include <limits>
#include <stdexcept>

namespace quorvex {
namespace {

// Keeps capacity and step above zero, so RoundUp does not divide by zero and a capacity of 0 can
// only mean a disposed buffer.
constexpr std::int64_t kSmallestSize = 5;
constexpr std::int64_t kLargestSize = std::numeric_limits<std::int32_t>::max();

std::int64_t RoundUp(std::int64_t value, std::int64_t step) { return (value + step - 1) / step * step; }

}  // namespace

MemoryStorage::MemoryStorage(std::int64_t initialCapacity, std::int64_t increaseOnBytes,
                             eMemoryExpandStartegy strategy)
    : initial_capacity_(std::max(initialCapacity, kSmallestSize)),
      increase_(std::max(increaseOnBytes, kSmallestSize)),
      strategy_(strategy),
      buffer_(initial_capacity_) {}

NullableBytes MemoryStorage::Read(std::int64_t offset, std::int64_t length) const {
  if (offset < 0 || length < 0 || offset >= MemorySize()) return std::nullopt;
  return CopyBytes(ByteSpan(buffer_).subspan(offset, std::min(length, MemorySize() - offset)));
}

std::int64_t MemoryStorage::Write_ToTheEnd(ByteSpan data) {
  const std::int64_t offset = end_;
  Write_ByOffset(offset, data);
  return offset;
}

void MemoryStorage::Write_ByOffset(std::int64_t offset, ByteSpan data) {
  if (data.empty() || offset < 0) return;
  // Subtracting on this side avoids overflow in `offset` plus size.
  if (offset > kLargestSize - std::ssize(data))
    throw std::overflow_error("A memory buffer would reach 2 GiB.");
  const std::int64_t up_to = offset + std::ssize(data);
  if (up_to > MemorySize()) Grow(up_to);
  end_ = std::max(end_, up_to);
  std::memcpy(buffer_.data() + offset, data.data(), data.size());
}

void MemoryStorage::Writes_ByOffsets(const std::map<std::int64_t, Bytes>& datas) {
  for (const auto& [offset, data] : datas) Write_ByOffset(offset, data);
}

void MemoryStorage::Clear(bool withInternalArrayResize) {
  end_ = 0;
  if (withInternalArrayResize) buffer_.assign(initial_capacity_, 0);
}

void MemoryStorage::Dispose() {
  end_ = 0;
  buffer_ = Bytes();
}

// With capacity 100, a write up to 250 grows to 400 when multiplying, and to 260 with a fixed step
// of 40. Bytes past the end marker may be left over from before a Clear(false), so they are zeroed
// on the way.
void MemoryStorage::Grow(std::int64_t up_to) {
  const std::int64_t capacity = MemorySize();
  if (capacity == 0) throw std::logic_error("The memory buffer was disposed.");
  const std::int64_t grown = strategy_ == eMemoryExpandStartegy::FIXED_LENGTH_INCREASE
                                 ? capacity + RoundUp(up_to - capacity, increase_)
                                 : RoundUp(up_to, 2 * capacity);
  // The vector's own reserve grows geometrically, so that fixed steps do not copy everything each time.
  std::fill(buffer_.begin() + end_, buffer_.end(), 0);
  buffer_.resize(std::min(grown, kLargestSize));
}

}  // namespace quorvex
