/*
 * Sizes a Bloom filter, hashes its items and keeps its bits. The error rate and capacity give the
 * number of bits and the number of places for each item, and the constructor rejects sizes that
 * make no filter. An item's two hashes then yield its whole series of places through computeHash,
 * which Set and AllSet must share for an added item to be found again.
 */
#include "storage/encoding/bloom_filter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

#include "storage/encoding/string_processing.h"

namespace quorvex::BloomFilter {
namespace {

using std::numbers::ln2;

// Infinity and NaN also end up as the smallest int. Filter works out its sizes before FilterBits
// checks the capacity, so a capacity of 0 has to pass through here without an undefined cast.
int ToIntOrSmallest(double value) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  return std::abs(value) <= kLargest ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

std::uint32_t ShiftKeepingSign(std::uint32_t bits, int count) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(bits) >> count);
}

[[noreturn]] void Refuse(const auto&... parts) {
  std::ostringstream text;
  (text << ... << parts);
  throw std::out_of_range(text.str());
}

}  // namespace

float FilterBits::bestErrorRate(int capacity) { return 1.0F / static_cast<float>(capacity); }

int FilterBits::bestM(int capacity, float errorRate) {
  // For 1000 items at a rate of 0.01 this gives 9586 bits, and bestK then gives 7 places for each
  // item.
  return ToIntOrSmallest(std::ceil(capacity * -std::log(double{errorRate}) / (ln2 * ln2)));
}

int FilterBits::bestK(int capacity, float errorRate) {
  return ToIntOrSmallest(std::nearbyint(bestM(capacity, errorRate) * ln2 / capacity));
}

std::int32_t FilterBits::hashInt32(std::int32_t input) {
  // Unsigned arithmetic wraps on overflow and shifts zeros in from the left.
  auto x = static_cast<std::uint32_t>(input);
  x = ~x + (x << 15);
  x ^= x >> 12;
  x += x << 2;
  x ^= x >> 4;
  x *= 2057;
  return static_cast<std::int32_t>(x ^ x >> 16);
}

std::int32_t FilterBits::hashString(std::string_view input) {
  std::uint32_t h = 0;
  for (const char16_t unit : ToUtf16(input)) {
    h += unit;
    h += h << 10;
    // Copies of the top bit move in: 0x80000000 becomes 0xFE000000 before the xor.
    h ^= ShiftKeepingSign(h, 6);
  }
  h += h << 3;
  h ^= ShiftKeepingSign(h, 11);
  return static_cast<std::int32_t>(h + (h << 15));
}

FilterBits::FilterBits(int capacity, float errorRate, int m, int k) : hash_function_count_(k) {
  if (capacity <= 0) Refuse("capacity must be > 0");
  // Written as a negation so that NaN is refused too.
  if (!(errorRate > 0 && errorRate < 1))
    Refuse("errorRate must be between 0 and 1, exclusive. Was ", errorRate);
  if (m <= 0) {
    Refuse(
        "The provided capacity and errorRate values would result in an array of length > int.MaxValue. "
        "Please reduce either of these values. Capacity: ",
        capacity, ", Error rate: ", errorRate);
  }
  hash_bits_.resize(static_cast<std::size_t>(m));
}

int FilterBits::trueBits() const {
  return static_cast<int>(std::count(hash_bits_.begin(), hash_bits_.end(), true));
}

double FilterBits::Truthiness() const { return trueBits() / static_cast<double>(hash_bits_.size()); }

std::size_t FilterBits::computeHash(std::int32_t primary, std::int32_t secondary, int i) const {
  // The 64-bit sum cannot overflow before it is wrapped to 32 bits. With 10 bits, hashes 7 and -5
  // and i = 2, it is -3, and the place is 3.
  const auto wrapped = static_cast<std::int32_t>(primary + std::int64_t{secondary} * i);
  return static_cast<std::size_t>(std::abs(wrapped % std::ssize(hash_bits_)));
}

void FilterBits::Set(std::int32_t primary, std::int32_t secondary) {
  for (int i = 0; i < hash_function_count_; ++i) hash_bits_[computeHash(primary, secondary, i)] = true;
}

bool FilterBits::AllSet(std::int32_t primary, std::int32_t secondary) const {
  for (int i = 0; i < hash_function_count_; ++i) {
    if (!hash_bits_[computeHash(primary, secondary, i)]) return false;
  }
  return true;
}

}  // namespace quorvex::BloomFilter
