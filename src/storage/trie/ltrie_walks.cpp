// The ways into LTrieCursor.

#include "storage/trie/ltrie.h"
#include "storage/trie/table_core.h"

namespace quorvex {

using enum Direction;
using enum KeyRange::Kind;

// Opens a cursor; the other walks in this file come through here. Of `from`, the cursor is handed
// just LinkToZeroNode and the flag, not the read root itself. `lazy` is inverted on the way,
// because the cursor's last argument says the opposite. The mutex is held until the cursor has
// been built.
LTrieCursor LTrie::Iterate(KeyRange range, RootChoice from, bool lazy) {
  const Lock lock(core_->mutex);
  CheckTableIsOperable();
  return {shared_from_this(), ChosenRoot(from).LinkToZeroNode, std::move(range), from.useCache, !lazy};
}

// Holds the mutex over both opening the cursor and its first step, so no other holder gets in
// between. Iterate locks the same mutex again, which therefore has to be recursive. The caller
// learns from the row itself, through Exists(), whether there was one.
LTrieRow LTrie::FirstRow(Direction direction, RootChoice from, bool lazy) {
  const Lock lock(core_->mutex);
  LTrieRow row = EmptyRow();
  Iterate({direction}, from, lazy).Next(row);
  return row;
}

// The smallest key is the first row of a forward walk, and the largest that of a backward one.
LTrieRow LTrie::IterateForwardForMinimal(RootChoice from, bool lazy) {
  return FirstRow(kForward, from, lazy);
}

LTrieRow LTrie::IterateBackwardForMaximal(RootChoice from, bool lazy) {
  return FirstRow(kBackward, from, lazy);
}

LTrieCursor LTrie::IterateForward(RootChoice from, bool lazy) { return Iterate({kForward}, from, lazy); }

// The key is taken by value and moved into the range, so the walk does not depend on the caller's
// buffer. The range is filled by position, and the empty braces stand for the stop key.
LTrieCursor LTrie::IterateForwardStartFrom(Bytes key, bool includeStartKey, RootChoice from, bool lazy) {
  return Iterate({kForward, kStartFrom, std::move(key), {}, includeStartKey}, from, lazy);
}

// The two flags are adjacent and of one type, so swapping them would still compile.
LTrieCursor LTrie::IterateForwardFromTo(Bytes startKey, Bytes stopKey, bool includeStartKey,
                                        bool includeStopKey, RootChoice from, bool lazy) {
  return Iterate(
      {kForward, kFromTo, std::move(startKey), std::move(stopKey), includeStartKey, includeStopKey}, from,
      lazy);
}

// Designated initializers must follow the order of KeyRange's fields; those left out keep their
// defaults.
LTrieCursor LTrie::IterateForwardSkip(std::uint64_t skippingQuantity, RootChoice from, bool lazy) {
  return Iterate({.direction = kForward, .kind = kSkip, .skip = skippingQuantity}, from, lazy);
}

LTrieCursor LTrie::IterateForwardSkipFrom(Bytes key, std::uint64_t skippingQuantity, RootChoice from,
                                          bool lazy) {
  return Iterate(
      {.direction = kForward, .kind = kSkipFrom, .start = std::move(key), .skip = skippingQuantity}, from,
      lazy);
}

LTrieCursor LTrie::IterateForwardStartsWith(Bytes startKey, RootChoice from, bool lazy) {
  return Iterate({kForward, kStartsWith, std::move(startKey)}, from, lazy);
}

LTrieCursor LTrie::IterateForwardStartsWithClosestToPrefix(Bytes startKey, RootChoice from, bool lazy) {
  return Iterate({kForward, kClosestToPrefix, std::move(startKey)}, from, lazy);
}

LTrieCursor LTrie::IterateBackward(RootChoice from, bool lazy) { return Iterate({kBackward}, from, lazy); }

LTrieCursor LTrie::IterateBackwardStartFrom(Bytes key, bool includeStartKey, RootChoice from, bool lazy) {
  return Iterate({kBackward, kStartFrom, std::move(key), {}, includeStartKey}, from, lazy);
}

// The bounds are passed on in walk order, as in the forward variant. They are neither swapped nor
// compared here.
LTrieCursor LTrie::IterateBackwardFromTo(Bytes startKey, Bytes stopKey, bool includeStartKey,
                                         bool includeStopKey, RootChoice from, bool lazy) {
  return Iterate(
      {kBackward, kFromTo, std::move(startKey), std::move(stopKey), includeStartKey, includeStopKey}, from,
      lazy);
}

LTrieCursor LTrie::IterateBackwardSkip(std::uint64_t skippingQuantity, RootChoice from, bool lazy) {
  return Iterate({.direction = kBackward, .kind = kSkip, .skip = skippingQuantity}, from, lazy);
}

LTrieCursor LTrie::IterateBackwardSkipFrom(Bytes key, std::uint64_t skippingQuantity, RootChoice from,
                                           bool lazy) {
  return Iterate(
      {.direction = kBackward, .kind = kSkipFrom, .start = std::move(key), .skip = skippingQuantity}, from,
      lazy);
}

LTrieCursor LTrie::IterateBackwardStartsWith(Bytes startKey, RootChoice from, bool lazy) {
  return Iterate({kBackward, kStartsWith, std::move(startKey)}, from, lazy);
}

LTrieCursor LTrie::IterateBackwardStartsWithClosestToPrefix(Bytes startKey, RootChoice from, bool lazy) {
  return Iterate({kBackward, kClosestToPrefix, std::move(startKey)}, from, lazy);
}

}  // namespace quorvex
