#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

#include "storage/encoding/bytes.h"
#include "storage/trie/iterator_range.h"

namespace quorvex {

// Regions of a file by their offset. They never overlap; `Region` has a size().
template <class Region>
using RegionMap = std::map<std::int64_t, Region>;

template <class Entry>
std::int64_t EndOf(const Entry& entry) {
  return entry.first + static_cast<std::int64_t>(entry.second.size());
}

// The regions that share a byte with [begin, end), in order.
template <class Map>
auto Overlapping(Map& regions, std::int64_t begin, std::int64_t end) {
  auto first = regions.upper_bound(begin);
  auto last = first;
  if (first != regions.begin() && EndOf(*std::prev(first)) > begin) --first;
  while (last != regions.end() && last->first < end) ++last;
  return IteratorRange<decltype(first)>{first, last};
}

// Overwrites that wait to be written out. Byte by byte, the later write wins.
class OverwriteBuffer {
 public:
  void Write(std::int64_t offset, ByteSpan data);
  // Copies the buffered bytes over `bytes`, which were read at `offset`.
  void LayOver(std::int64_t offset, MutableByteSpan bytes) const;
  void Clear();

  const RegionMap<Bytes>& regions() const { return regions_; }
  std::size_t byte_count() const { return byte_count_; }

 private:
  RegionMap<Bytes> regions_;
  std::size_t byte_count_ = 0;
};

}  // namespace quorvex
