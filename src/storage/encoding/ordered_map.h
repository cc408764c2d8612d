/*
 * Stores key-value pairs in one vector and finds them by comparing keys from the front. The
 * constructor and operator[] go through emplace, whose search prevents duplicate keys. Adding or
 * erasing an entry can move the others, so iterators and references must not be kept across
 * either.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace quorvex {

// A map for a handful of entries that keeps them in the order of insertion. Lookup is a linear scan.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  // When the list repeats a key, the first value wins.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) emplace(key, value);
  }

  // Keys are not const here, and changing one through an iterator skips the check for duplicates.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  auto find(const auto& key) {
    return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
  }
  auto find(const auto& key) const {
    return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
  }
  bool contains(const auto& key) const { return find(key) != end(); }

  // Leaves an existing entry as it is, like std::map.
  auto emplace(Key key, Value value) {
    if (const auto found = find(key); found != end()) return std::pair(found, false);
    entries_.emplace_back(std::move(key), std::move(value));
    return std::pair(end() - 1, true);
  }
  // Builds a fresh Value even when the key exists, and then drops it.
  Value& operator[](const Key& key) { return emplace(key, Value{}).first->second; }
  void erase(const Key& key) {
    if (const auto found = find(key); found != end()) entries_.erase(found);
  }

  // Order counts: the same entries inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace quorvex
