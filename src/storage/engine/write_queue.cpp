/*
 * Collects writes in a log whose bytes live in an arena, and settles on the newest entry of each
 * key only in Find or Sorted. Replaced values keep their memory until the queue is destroyed.
 */
#include "storage/engine/write_queue.h"

#include "storage/encoding/endian.h"

namespace quorvex {

void WriteQueue::Add(ByteSpan key, NullableByteSpan value) {
  const ByteSpan content = value.value_or(ByteSpan{});
  auto* bytes = static_cast<std::uint8_t*>(arena_.allocate(key.size() + content.size(), 1));
  std::ranges::copy(content, std::ranges::copy(key, bytes).out);

  // Short keys are padded with zeros, so {1} and {1, 0} share a key_start and only the full
  // comparison tells them apart.
  std::array<std::uint8_t, sizeof(Entry::key_start)> start{};
  std::copy_n(key.begin(), std::min(key.size(), start.size()), start.begin());
  entries_.push_back({LoadBigEndian(start.data(), start.size()), bytes, next_serial_++, key.size(),
                      content.size(), value.has_value()});
}

WriteQueue::Entry* WriteQueue::Find(ByteSpan key) {
  // Continues where the last call stopped; a later entry for the same key overwrites the earlier
  // position.
  for (; indexed_ < entries_.size(); ++indexed_) index_[AsText(entries_[indexed_].key())] = indexed_;
  const auto found = index_.find(AsText(key));
  return found == index_.end() || entries_[found->second].cancelled ? nullptr : &entries_[found->second];
}

const std::vector<WriteQueue::Entry>& WriteQueue::Sorted() {
  // The index holds positions, which sorting changes.
  index_.clear();
  indexed_ = 0;
  // The newest entry of a key comes first, so it is the one that survives.
  std::ranges::sort(entries_, [](const Entry& a, const Entry& b) {
    if (a.key_start != b.key_start) return a.key_start < b.key_start;
    const int order = CompareKeys(a.key(), b.key());
    return order != 0 ? order < 0 : a.serial > b.serial;
  });
  const auto replaced = std::ranges::unique(entries_, [](const Entry& a, const Entry& b) {
    return a.key_start == b.key_start && KeysEqual(a.key(), b.key());
  });
  entries_.erase(replaced.begin(), replaced.end());
  // Comes after the duplicates are gone, so a cancelled newest entry takes the older ones for its
  // key with it.
  std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
  return entries_;
}

}  // namespace quorvex
