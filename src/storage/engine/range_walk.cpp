/*
 * Walks a key range, optionally preceded by rows from before its start. The constructor collects
 * those with a reversed cursor; Advance hands them out and then opens the range's own cursor.
 */
#include "storage/engine/range_walk.h"

namespace quorvex {

RangeWalk::RangeWalk(const ITableSource& source, ReadView view, KeyRange range, int leading_count)
    : source_(source), view_(std::move(view)), range_(std::move(range)) {
  if (leading_count <= 0) return;
  const KeyRange before{
      .direction = range_.direction == Direction::kForward ? Direction::kBackward : Direction::kForward,
      .kind = KeyRange::Kind::kStartFrom,
      .start = range_.start,
      .includeStartKey = false};
  LTrieCursor cursor = view_.trie->Iterate(before, view_.useCache, source_.lazy_values);
  // Nearest rows come first: before start key 10 it may collect 9, then 8, and taking from the
  // back gives 8, then 9.
  for (LTrieRow row; std::ssize(leading_) < leading_count && cursor.Next(row);) leading_.push_back(row);
}

bool RangeWalk::Advance(UntypedRow& row) {
  if (!leading_.empty()) {
    row.row_ = std::move(leading_.back());
    leading_.pop_back();
  } else {
    // Moves range_ away, so this can happen only once.
    if (!cursor_) cursor_ = view_.trie->Iterate(std::move(range_), view_.useCache, source_.lazy_values);
    if (!cursor_->Next(row.row_)) return false;
  }
  row.exists_ = true;
  row.use_cache_ = view_.useCache;
  row.nested_ = view_.nested;
  return true;
}

}  // namespace quorvex
