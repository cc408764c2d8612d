/*
 * Walks a trie in key order, one row per step, keeping the kids still to visit on a stack instead
 * of recursing. The first Next prepares the range and pushes the top node. Advance then pops kids:
 * Expand replaces a node by the kids that the range can reach, judging by one byte of the start
 * key per level, and TakeRow reads a record and compares whole keys where the path does not settle
 * the matter. Steps run under the core's lock and require an operable table with unchanged files,
 * since the pending links point into those files.
 */
#include "storage/trie/ltrie_cursor.h"

#include <stdexcept>
#include <utility>

#include "storage/trie/ltrie.h"
#include "storage/trie/table_core.h"

namespace quorvex {
namespace {

using Kind = KeyRange::Kind;

// For the prefix kinds `start` holds a prefix, which is matched but not compared for order.
bool HasStartKey(Kind kind) {
  return kind == Kind::kStartFrom || kind == Kind::kFromTo || kind == Kind::kSkipFrom;
}

}  // namespace

LTrieCursor::LTrieCursor(std::shared_ptr<LTrie> trie, Link top, KeyRange range, bool useCache,
                         bool with_values)
    : trie_(std::move(trie)),
      table_fix_time_(trie_->Storage().StorageFixTime()),
      top_(top),
      range_(std::move(range)),
      use_cache_(useCache),
      with_values_(with_values) {}

bool LTrieCursor::Next(LTrieRow& row) {
  if (!trie_ || (begun_ && pending_.empty())) return false;
  TableCore& core = *trie_->core_;
  const std::lock_guard lock(core.mutex);
  try {
    // Set before anything can throw, so a walk that fails in its first step counts as begun, has
    // nothing pending and gives false from then on.
    const bool is_first_step = !std::exchange(begun_, true);
    core.RequireOperable();
    core.RequireFixTime(table_fix_time_);
    if (is_first_step) Begin(core.cache);
    if (!Advance(core.cache, row)) return false;
  } catch (...) {
    pending_.clear();
    throw;
  }
  if (row.trie_ != trie_) row.trie_ = trie_;
  row.table_fix_time_ = table_fix_time_;
  return true;
}

void LTrieCursor::Begin(LTrieWriteCache& cache) {
  if (range_.kind != Kind::kSkip && range_.kind != Kind::kSkipFrom) range_.skip = 0;
  // Turns the range into a kStartsWith one, so it has to precede the tests below. If no byte
  // matched, the prefix is now empty and the walk has no rows.
  if (range_.kind == Kind::kClosestToPrefix) CutPrefixToTriePaths(cache);
  if (range_.kind == Kind::kStartsWith && range_.start.empty()) return;
  start_passed_ = !HasStartKey(range_.kind);
  if (!start_passed_ && range_.start.empty()) throw std::out_of_range("A walk's start key cannot be empty.");
  const bool has_path = range_.kind != Kind::kAll && range_.kind != Kind::kSkip;
  pending_.push_back({.link = top_, .depth = 0, .is_node = true, .on_start_path = has_path});
}

void LTrieCursor::CutPrefixToTriePaths(LTrieWriteCache& cache) {
  std::size_t matched = 0;
  // Stops at a record without reading its key. With prefix "abcd", if 'a' leads to a node and 'b'
  // in it to the record "abx", two bytes match and the prefix becomes "ab".
  for (LTrieKid kid = {.Ptr = top_, .LinkToNode = true}; kid.LinkToNode && matched < range_.start.size();) {
    kid = cache.GenerationNodeRead(use_cache_, kid.Ptr).Find(range_.start[matched]);
    if (kid.Ptr == kNoLink) break;
    ++matched;
  }
  range_.start.resize(matched);
  range_.kind = Kind::kStartsWith;
}

bool LTrieCursor::Advance(LTrieWriteCache& cache, LTrieRow& row) {
  while (!pending_.empty()) {
    // Copied, because Expand pushes onto the same vector and may reallocate it.
    const Pending kid = pending_.back();
    pending_.pop_back();
    if (kid.is_node) {
      Expand(cache, kid);
    } else if (TakeRow(cache, kid, row)) {
      return true;
    }
  }
  return false;
}

// Replaces a node by those of its kids that the range can reach.
void LTrieCursor::Expand(LTrieWriteCache& cache, const Pending& node) {
  const KidLine line = cache.GenerationNodeRead(use_cache_, node.link);
  // A walk meets each node once, so reading more than the file holds means that links run in a circle.
  node_bytes_read_ += KidLine::kLengthWidth + line.size();
  if (node.depth > LTrie::kMaxKeyLength || node_bytes_read_ > cache.storage().ViewEnd(use_cache_)) {
    cache.FailDamaged("node", node.link);
  }
  // Once such a node is reached, later records come after the start key too and need no
  // comparison.
  start_passed_ |= node.past_start;

  const bool forward = range_.direction == Direction::kForward;
  const bool is_prefix = range_.kind == Kind::kStartsWith;
  int lowest = 0;
  int highest = 255;
  int path_byte = -1;  // The next byte of the start key, if it leads on from this node.
  bool takes_value = true;
  if (node.on_start_path && node.depth < range_.start.size()) {
    path_byte = range_.start[node.depth];
    if (forward || is_prefix) lowest = path_byte;
    if (!forward || is_prefix) highest = path_byte;
    // The node's own value has a key that is a shorter beginning of the start key and so sorts
    // below it. Only a backward walk from a start key still has it ahead.
    takes_value = !forward && !is_prefix;
  } else if (node.on_start_path && !forward && !is_prefix) {
    highest = -1;  // Every kid lies above the start key.
  }

  // An index, not an iterator, since the pushes below may reallocate the vector.
  const std::size_t first = pending_.size();
  if (takes_value && line.value() != kNoLink)
    pending_.push_back({.link = line.value(), .depth = node.depth + 1});
  for (std::size_t i = 0; i < line.slot_count(); ++i) {
    const LTrieKid kid = line.Slot(i);
    if (kid.Ptr == kNoLink || kid.Val < lowest || kid.Val > highest) continue;
    // The bounds have already removed kids that come before the start key, so one that differs
    // from `path_byte` lies past it. Forward from "bd", the top node drops 'a', keeps 'b' on the
    // path and marks 'e' as past.
    pending_.push_back({.link = kid.Ptr,
                        .depth = node.depth + 1,
                        .is_node = kid.LinkToNode,
                        .on_start_path = kid.Val == path_byte,
                        .past_start = path_byte >= 0 && kid.Val != path_byte});
  }
  // Kids were pushed in key order, the value first, and the last one is popped first: right for a
  // backward walk. Only this node's part is reversed, leaving its siblings below in place.
  if (forward) std::reverse(pending_.begin() + first, pending_.end());
}

// A record that is read only in order to test its key gives a row without its value.
bool LTrieCursor::TakeRow(LTrieWriteCache& cache, const Pending& kid, LTrieRow& row) {
  const Kind kind = range_.kind;
  const bool tests_start = !start_passed_;
  // The path proves just the first `depth` bytes of a record's key. With prefix "abc", a record
  // found at depth 2 may be "abx" and must be read, while one at depth 3 already matches.
  const bool tests_prefix =
      kind == Kind::kStartsWith && kid.on_start_path && (kid.depth == 1 || kid.depth < range_.start.size());
  // Skips a record without reading it. Skips() uses up the count, so it must not run while the
  // start key is still being looked for.
  if (!tests_start && Skips()) return false;

  const bool forward_start = kind == Kind::kStartFrom && range_.direction == Direction::kForward;
  const bool key_only = tests_prefix || (tests_start && (forward_start || kind == Kind::kSkipFrom));
  const bool with_value = with_values_ && !key_only;
  const std::optional<RecordView> record = cache.ReadRecord(use_cache_, kid.link, with_value);
  if (!record || (tests_prefix && !StartsWith(record->key, range_.start))) return false;

  if (tests_start) {
    const int order = WalkOrder(record->key, range_.start);
    start_passed_ = order > 0 || (order == 0 && (range_.includeStartKey || kind == Kind::kSkipFrom));
    // For kSkipFrom the start key is neither given nor counted. From "b" with skip 1 over b, c, d,
    // the walk passes b, skips c and gives d; if b is missing, c still uses up the skip here.
    if (!start_passed_ || (kind == Kind::kSkipFrom && (order == 0 || Skips()))) return false;
  }
  if (kind == Kind::kFromTo) {
    const int order = WalkOrder(record->key, range_.stop);
    if (order > 0 || (order == 0 && !range_.includeStopKey)) {
      // Later keys lie beyond the stop key as well, so dropping them all ends the walk.
      pending_.clear();
      return false;
    }
  }
  row.Fill(*record);
  return true;
}

bool LTrieCursor::Skips() {
  if (range_.skip == 0) return false;
  --range_.skip;
  return true;
}

int LTrieCursor::WalkOrder(ByteSpan a, ByteSpan b) const {
  // Swapping the arguments lets the start and stop tests serve both directions: backward, "d"
  // comes before "b".
  return range_.direction == Direction::kForward ? CompareKeys(a, b) : CompareKeys(b, a);
}

}  // namespace quorvex
