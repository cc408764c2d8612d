/*
 * Collects overwrites as separate regions and lays them over bytes read from the file. A write
 * that overlaps regions without fitting into one merges them with itself, which keeps the regions
 * free of overlap.
 */
#include "storage/trie/region_map.h"

namespace quorvex {

void OverwriteBuffer::Write(std::int64_t offset, ByteSpan data) {
  std::int64_t begin = offset;
  std::int64_t end = offset + std::ssize(data);
  const auto touched = Overlapping(regions_, begin, end);
  if (!touched.empty()) {
    auto& first = *touched.begin();
    // Lies within one region, so neither the map nor `byte_count_` changes.
    if (first.first <= begin && end <= EndOf(first)) {
      std::ranges::copy(data, first.second.begin() + (offset - first.first));
      return;
    }
    begin = std::min(begin, first.first);
    end = std::max(end, EndOf(*std::prev(touched.end())));
  }

  Bytes joined(end - begin);
  for (const auto& [start, bytes] : touched) {
    std::ranges::copy(bytes, joined.begin() + (start - begin));
    byte_count_ -= bytes.size();
  }
  // Copied after the old regions so that the new data wins. With regions 10-20 and 30-40, a write
  // to 15-35 leaves one region 10-40, and `byte_count_` goes from 20 to 30.
  std::ranges::copy(data, joined.begin() + (offset - begin));
  byte_count_ += joined.size();
  regions_.emplace_hint(regions_.erase(touched.begin(), touched.end()), begin, std::move(joined));
}

void OverwriteBuffer::LayOver(std::int64_t offset, MutableByteSpan bytes) const {
  const std::int64_t end = offset + std::ssize(bytes);
  for (const auto& entry : Overlapping(regions_, offset, end)) {
    const std::int64_t from = std::max(offset, entry.first);
    const std::int64_t count = std::min(end, EndOf(entry)) - from;
    std::copy_n(entry.second.begin() + (from - entry.first), count, bytes.begin() + (from - offset));
  }
}

void OverwriteBuffer::Clear() {
  regions_.clear();
  byte_count_ = 0;
}

}  // namespace quorvex
