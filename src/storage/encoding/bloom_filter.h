#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::BloomFilter {

// The part of a filter that does not depend on the item type.
class FilterBits {
 public:
  static float bestErrorRate(int capacity);
  // The number of bits; the smallest int when that does not fit.
  static int bestM(int capacity, float errorRate);
  // The number of bits that each item sets.
  static int bestK(int capacity, float errorRate);
  static std::int32_t hashInt32(std::int32_t input);
  static std::int32_t hashString(std::string_view input);

  int trueBits() const;
  // The fraction of bits that are set.
  double Truthiness() const;
  // The place of bit `i` of the item with these two hashes.
  std::size_t computeHash(std::int32_t primary, std::int32_t secondary, int i) const;

 protected:
  // Raises std::out_of_range for a capacity, rate or size that makes no filter.
  FilterBits(int capacity, float errorRate, int m, int k);

  void Set(std::int32_t primary, std::int32_t secondary);
  bool AllSet(std::int32_t primary, std::int32_t secondary) const;

 private:
  int hash_function_count_;
  std::vector<bool> hash_bits_;
};

// A set that may answer a false "yes", never a false "no". Items other than int and std::string need a
// hash function.
template <class T>
class Filter : public FilterBits {
 public:
  using HashFunction = std::function<std::int32_t(const T&)>;

  explicit Filter(int capacity, HashFunction hashFunction = nullptr)
      : Filter(capacity, bestErrorRate(capacity), std::move(hashFunction)) {}
  Filter(int capacity, float errorRate, HashFunction hashFunction = nullptr)
      : Filter(capacity, errorRate, std::move(hashFunction), bestM(capacity, errorRate),
               bestK(capacity, errorRate)) {}
  Filter(int capacity, float errorRate, HashFunction hashFunction, int m, int k)
      : FilterBits(capacity, errorRate, m, k),
        secondary_(hashFunction ? std::move(hashFunction) : BuiltIn()) {}

  void Add(const T& item) { Set(Primary(item), secondary_(item)); }
  bool Contains(const T& item) const { return AllSet(Primary(item), secondary_(item)); }

 private:
  static HashFunction BuiltIn() {
    if constexpr (std::same_as<T, std::string>) return hashString;
    if constexpr (std::same_as<T, std::int32_t>) return hashInt32;
    throw std::invalid_argument(
        "Please provide a hash function for your type T, when T is not a string or int.");
  }

  std::int32_t Primary(const T& item) const {
    if constexpr (std::is_default_constructible_v<std::hash<T>>) {
      return static_cast<std::int32_t>(std::hash<T>{}(item));
    } else {
      return hashInt32(secondary_(item));
    }
  }

  HashFunction secondary_;
};

}  // namespace quorvex::BloomFilter
