#pragma once

#include "storage/encoding/ordered_map.h"
#include "storage/encoding/sequence.h"
#include "storage/engine/row.h"

namespace quorvex {

// Merges the selections of several tables, each in `direction` already, into one, and marks every row with
// its table's name. Of equal keys, the earlier table's comes first.
template <class K, class V>
Generator<Row<K, V>> MergeTables(OrderedMap<std::string, Sequence<Row<K, V>>> selections,
                                 Direction direction) {
  struct Head {
    const std::string* table;
    typename Sequence<Row<K, V>>::Iterator row;
    NullableBytes key;
  };

  std::vector<Head> heads;
  for (const auto& [table, selection] : selections) {
    auto row = selection.begin();
    if (row == selection.end()) continue;
    NullableBytes key = DataTypesConvertor::ConvertKey(row->Key());
    if (!heads.empty() && key->size() != heads.front().key->size()) {
      throw QuorvexException::Throw(eQuorvexExceptions::KEYS_IN_TABLES_HAVE_DIFFERENT_SIZE);
    }
    heads.push_back({&table, std::move(row), std::move(key)});
  }

  const int sign = direction == Direction::kForward ? 1 : -1;
  const auto comes_before = [sign](const Head& a, const Head& b) {
    return sign * CompareKeys(*a.key, *b.key) < 0;
  };
  while (!heads.empty()) {
    const auto best = std::min_element(heads.begin(), heads.end(), comes_before);
    best->row->TableName = *best->table;
    co_yield *best->row;
    if (++best->row == std::default_sentinel) {
      heads.erase(best);
    } else {
      best->key = DataTypesConvertor::ConvertKey(best->row->Key());
    }
  }
}

}  // namespace quorvex
