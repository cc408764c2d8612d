#pragma once

#include "storage/engine/row.h"

namespace quorvex {

// One enumeration of a range selection: first the leading rows, if any were asked for, then the range.
class RangeWalk {
 public:
  // The leading rows are the `leading_count` nearest ones before the range's start key.
  RangeWalk(const ITableSource& source, ReadView view, KeyRange range, int leading_count);

  // Makes `row` the next one, reusing its buffers; false at the end.
  template <class TKey, class TValue>
  bool Next(Row<TKey, TValue>& row) {
    if (!Advance(row)) return false;
    row.ConvertKey();
    return true;
  }

 private:
  bool Advance(UntypedRow& row);

  const ITableSource& source_;
  const ReadView view_;
  KeyRange range_;
  std::vector<LTrieRow> leading_;  // The next one is last.
  std::optional<LTrieCursor> cursor_;
};

}  // namespace quorvex
