/*
 * Keeps sets of document ids as bitmaps and answers searches by combining them. A stored array has
 * two leading bytes, which the constructor strips and GetCompressedByteArray puts back. The merges
 * work on bare bits, folding the arrays byte by byte into one result. The two searches merge
 * first, then hand the result to a lazy walk that yields the ids whose bits are set.
 */
#include "storage/layers/text/wabi.h"

#include <bit>
#include <limits>

#include "storage/encoding/compression.h"

namespace quorvex {
namespace {

constexpr std::uint8_t kProtocol = 1;
constexpr std::uint8_t kPlain = 0;
constexpr std::uint8_t kGzipped = 1;
constexpr std::size_t kHeadSize = 2;

// Folds the arrays into the first, byte by byte, over the length of the longest.
template <class Operation>
Bytes Merge(std::span<const Bytes> arrays, Bytes result, Operation operation) {
  // Only the bytes that `array` has are combined; the tail of a longer result stays as it is. That
  // equals combining with zero for or, xor and exclude, but not for and.
  for (const Bytes& array : arrays) {
    result.resize(std::max(result.size(), array.size()));
    std::transform(array.begin(), array.end(), result.begin(), result.begin(),
                   [&](std::uint8_t bits, std::uint8_t merged) { return operation(merged, bits); });
  }
  return result;
}

// Both bounds are inclusive. The bits are taken by value because the coroutine runs on after its
// caller has returned, and the ids are signed so that a descending walk can step below 0 and end.
Generator<std::uint32_t> SetBits(Bytes bits, std::int64_t lowest, std::int64_t highest, bool descending) {
  // Keeps the index inside the array. Without bits the upper bound becomes -1 and the loop never
  // starts.
  highest = std::min(highest, 8 * std::ssize(bits) - 1);
  const int step = descending ? -1 : 1;
  for (std::int64_t id = descending ? highest : lowest; lowest <= id && id <= highest; id += step) {
    if (bits[id / 8] == 0) {
      // Jumps to the last bit of the zero byte in walking order, and the step then leaves it. From
      // id 21 a descending walk goes to 16 and on to 15, an ascending one to 23 and on to 24.
      id = descending ? id / 8 * 8 : id / 8 * 8 + 7;
    } else if (bits[id / 8] >> id % 8 & 1) {
      co_yield static_cast<std::uint32_t>(id);
    }
  }
}

constexpr std::int64_t kNoUpperBound = std::numeric_limits<std::uint32_t>::max();

}  // namespace

WABI::WABI(ByteSpan stored) {
  if (stored.size() <= kHeadSize) return;
  const ByteSpan rest = stored.subspan(kHeadSize);
  bits_ = stored[1] == kGzipped ? Compression::GZip_Decompress(rest).value_or(Bytes()) : CopyBytes(rest);
}

void WABI::Add(std::uint32_t index, bool value) {
  // Id 20 lies in byte 2, so three bytes are needed, and its mask is 1 << 4. Clearing a bit past
  // the end grows the array too.
  if (bits_.size() <= index / 8) Resize(index / 8 + 1);
  const std::uint8_t mask = 1 << index % 8;
  bits_[index / 8] = value ? bits_[index / 8] | mask : bits_[index / 8] & ~mask;
}

bool WABI::Contains(std::uint32_t index) const {
  return index / 8 < bits_.size() && (bits_[index / 8] >> index % 8 & 1);
}

NullableBytes WABI::GetCompressedByteArray() const {
  if (bits_.empty()) return std::nullopt;
  Bytes stored(kHeadSize + bits_.size());
  stored[0] = kProtocol;
  // New records are written plain, while the constructor also reads gzipped ones.
  stored[1] = kPlain;
  std::ranges::copy(bits_, stored.begin() + kHeadSize);
  return stored;
}

Bytes WABI::MergeByAndLogic(const std::vector<Bytes>& arrays) {
  if (arrays.empty()) return {};
  // The fold starts from the first array, since starting from an empty one would and everything
  // with zero.
  Bytes result = Merge(std::span(arrays).subspan(1), arrays.front(), std::bit_and());
  // Cuts off the tail that Merge left uncombined. With arrays of 4 and 2 bytes, bytes 2 and 3
  // would otherwise keep ids that the shorter array does not hold.
  result.resize(std::ranges::min_element(arrays, {}, &Bytes::size)->size());
  return result;
}

Bytes WABI::MergeByOrLogic(const std::vector<Bytes>& arrays) { return Merge(arrays, {}, std::bit_or()); }

Bytes WABI::MergeByXorLogic(const std::vector<Bytes>& arrays) { return Merge(arrays, {}, std::bit_xor()); }

Bytes WABI::MergeByExcludeLogic(const Bytes& a, const Bytes& b) {
  if (a.empty()) return {};
  return Merge({&b, 1}, a, [](std::uint8_t kept, std::uint8_t excluded) { return kept & ~excluded; });
}

Generator<std::uint32_t> WABI::TextSearch_AND_logic(const std::vector<Bytes>& arrays, int docStart,
                                                    int docStop, bool descending) {
  // In a descending walk `docStart` is the upper bound: 50 to 10 gives ids from 50 down to 10.
  const int lowest = descending ? docStop : docStart;
  const int highest = descending ? docStart : docStop;
  return SetBits(MergeByAndLogic(arrays), std::max(lowest, 0), highest < 1 ? kNoUpperBound : highest,
                 descending);
}

Generator<std::uint32_t> WABI::TextSearch_OR_logic(const std::vector<Bytes>& arrays,
                                                   int maximalReturnQuantity) {
  Bytes bits = MergeByOrLogic(arrays);
  std::int64_t last_byte = std::ssize(bits);
  // Counts whole bytes from the top to find where the walk may stop. With a maximum of 10, a last
  // byte with 8 ids and one before it with 5 give 13, and all 13 are yielded, so a caller that
  // needs an exact limit must cut the rest.
  for (std::int64_t count = 0; last_byte > 0;) {
    count += std::popcount(bits[--last_byte]);
    if (count > maximalReturnQuantity) break;
  }
  return SetBits(std::move(bits), 8 * last_byte, kNoUpperBound, true);
}

}  // namespace quorvex
