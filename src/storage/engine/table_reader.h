#pragma once

#include <map>
#include <set>

#include "storage/encoding/sequence.h"
#include "storage/engine/range_walk.h"

namespace quorvex {

// Raises std::out_of_range for a pointer that no table could have given.
Link ParseValueLink(ByteSpan pointer);

// The reads of Transaction and NestedTable. `Name` is the table's name, which a transaction's operations take
// first and a nested table's do not take at all.
//
// A transaction sees its own uncommitted writes, unless `AsReadVisibilityScope` is set; everybody else sees
// the latest commit. A table that does not exist reads as empty and is not created. A null key finds nothing.
template <class... Name>
class TableReader {
 public:
  template <class K, class V>
  using Rows = Sequence<Row<K, V>>;

  // While on, as at first, a row's value is read only when it is asked for.
  bool ValuesLazyLoadingIsOn() const { return source_->lazy_values; }
  void SetValuesLazyLoadingIsOn(bool on) { source_->lazy_values = on; }

  std::uint64_t Count(Name... table) const {
    const ReadView view = Read(table...);
    return view.trie ? view.trie->Count(view.useCache) : 0;
  }

  template <class K, class V>
  Row<K, V> Select(Name... table, const K& key, bool AsReadVisibilityScope = false) const {
    const ReadView view = Read(table..., AsReadVisibilityScope);
    if (!view.trie) return {};
    const StoredForm form = DataTypesConvertor::KeyForm(key);
    if (!form.view()) return {};
    const bool lazy = source_->lazy_values;
    LTrieRow row = view.trie->GetKey(*form.view(), view.useCache, lazy);
    if (!lazy) row.GetFullValue(view.useCache);
    return {std::move(row), view};
  }

  // The row at a link that a write or a row gave. Nothing checks that its key still has this record.
  template <class K, class V>
  Row<K, V> SelectDirect(Name... table, NullableByteSpan refToInsertedValue) const {
    const ReadView view = Read(table...);
    const Link link = view.trie && refToInsertedValue ? ParseValueLink(*refToInsertedValue) : kNoLink;
    if (link == kNoLink) return {};
    return {view.trie->GetDirect(link, view.useCache, /*lazy=*/view.nested != nullptr), view};
  }

  template <class K, class V>
  Row<K, V> Min(Name... table) const {
    const ReadView view = Read(table...);
    if (!view.trie) return {};
    return {view.trie->IterateForwardForMinimal(view.useCache, /*lazy=*/false), view};
  }

  template <class K, class V>
  Row<K, V> Max(Name... table) const {
    const ReadView view = Read(table...);
    if (!view.trie) return {};
    return {view.trie->IterateBackwardForMaximal(view.useCache, /*lazy=*/false), view};
  }

  NullableBytes SelectDataBlock(Name... table, NullableByteSpan ptrToDataBlock) const {
    const ReadView view = Read(table...);
    if (!view.trie || !ptrToDataBlock) return std::nullopt;
    return view.trie->SelectDataBlock(*ptrToDataBlock, view.useCache);
  }

  // The range selections. Each only keeps its arguments; the table and the view are chosen when a walk takes
  // its first step. A walk reuses one row object, so copy or move the rows that you keep.

  template <class K, class V>
  Rows<K, V> SelectForward(Name... table, bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., {kForward, Kind::kAll}, {}, AsReadVisibilityScope);
  }
  template <class K, class V>
  Rows<K, V> SelectBackward(Name... table, bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., {kBackward, Kind::kAll}, {}, AsReadVisibilityScope);
  }

  template <class K, class V>
  Rows<K, V> SelectForwardStartFrom(Name... table, const K& key, bool includeStartFromKey,
                                    bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., Bounded(kForward, Kind::kStartFrom, includeStartFromKey), {key},
                      AsReadVisibilityScope);
  }
  template <class K, class V>
  Rows<K, V> SelectBackwardStartFrom(Name... table, const K& key, bool includeStartFromKey,
                                     bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., Bounded(kBackward, Kind::kStartFrom, includeStartFromKey), {key},
                      AsReadVisibilityScope);
  }

  template <class K, class V>
  Rows<K, V> SelectForwardFromTo(Name... table, const K& startKey, bool includeStartKey, const K& stopKey,
                                 bool includeStopKey, bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., Bounded(kForward, Kind::kFromTo, includeStartKey, includeStopKey),
                      {startKey, stopKey}, AsReadVisibilityScope);
  }
  // `startKey` is the upper end.
  template <class K, class V>
  Rows<K, V> SelectBackwardFromTo(Name... table, const K& startKey, bool includeStartKey, const K& stopKey,
                                  bool includeStopKey, bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., Bounded(kBackward, Kind::kFromTo, includeStartKey, includeStopKey),
                      {startKey, stopKey}, AsReadVisibilityScope);
  }

  template <class K, class V>
  Rows<K, V> SelectForwardSkip(Name... table, std::uint64_t skippingQuantity,
                               bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., Skipping(kForward, Kind::kSkip, skippingQuantity), {}, AsReadVisibilityScope);
  }
  template <class K, class V>
  Rows<K, V> SelectBackwardSkip(Name... table, std::uint64_t skippingQuantity,
                                bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., Skipping(kBackward, Kind::kSkip, skippingQuantity), {},
                      AsReadVisibilityScope);
  }

  // The key itself is neither given nor counted.
  template <class K, class V>
  Rows<K, V> SelectForwardSkipFrom(Name... table, const K& key, std::uint64_t skippingQuantity,
                                   bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., Skipping(kForward, Kind::kSkipFrom, skippingQuantity), {key},
                      AsReadVisibilityScope);
  }
  template <class K, class V>
  Rows<K, V> SelectBackwardSkipFrom(Name... table, const K& key, std::uint64_t skippingQuantity,
                                    bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., Skipping(kBackward, Kind::kSkipFrom, skippingQuantity), {key},
                      AsReadVisibilityScope);
  }

  // An empty prefix selects nothing.
  template <class K, class V>
  Rows<K, V> SelectForwardStartsWith(Name... table, const K& startWithKeyPart,
                                     bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., {kForward, Kind::kStartsWith}, {startWithKeyPart}, AsReadVisibilityScope);
  }
  template <class K, class V>
  Rows<K, V> SelectBackwardStartsWith(Name... table, const K& startWithKeyPart,
                                      bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., {kBackward, Kind::kStartsWith}, {startWithKeyPart}, AsReadVisibilityScope);
  }

  // The rows under the longest leading part of the prefix that the table's paths hold.
  template <class K, class V>
  Rows<K, V> SelectForwardStartsWithClosestToPrefix(Name... table, const K& startWithClosestPrefix,
                                                    bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., {kForward, Kind::kClosestToPrefix}, {startWithClosestPrefix},
                      AsReadVisibilityScope);
  }
  template <class K, class V>
  Rows<K, V> SelectBackwardStartsWithClosestToPrefix(Name... table, const K& startWithClosestPrefix,
                                                     bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(table..., {kBackward, Kind::kClosestToPrefix}, {startWithClosestPrefix},
                      AsReadVisibilityScope);
  }

  // The whole table at once.
  template <class K, class V>
  std::map<K, V> SelectDictionary(Name... table) const {
    std::map<K, V> entries;
    for (const auto& row : SelectForward<K, V>(table...)) entries.emplace(row.Key(), row.Value());
    return entries;
  }

  template <class K>
  std::set<K> SelectHashSet(Name... table) const {
    std::set<K> keys;
    for (const auto& row : SelectForward<K, ByteSpan>(table...)) keys.insert(row.Key());
    return keys;
  }

 protected:
  static constexpr Direction kForward = Direction::kForward;
  static constexpr Direction kBackward = Direction::kBackward;
  using Kind = KeyRange::Kind;

  explicit TableReader(std::shared_ptr<ITableSource> source) : source_(std::move(source)) {}
  TableReader(TableReader&&) noexcept = default;
  TableReader& operator=(TableReader&&) noexcept = default;

  ReadView Read(Name... table, bool AsReadVisibilityScope = false) const {
    return source_->Read(std::string_view{table...}, AsReadVisibilityScope);
  }

  static KeyRange Bounded(Direction direction, Kind kind, bool with_start, bool with_stop = true) {
    return {.direction = direction, .kind = kind, .includeStartKey = with_start, .includeStopKey = with_stop};
  }

  static KeyRange Skipping(Direction direction, Kind kind, std::uint64_t skip) {
    return {.direction = direction, .kind = kind, .skip = skip};
  }

  // `keys` are the range's start and stop, as far as it has them.
  template <class K, class V>
  Rows<K, V> Walk(Name... table, KeyRange range, std::initializer_list<K> keys, bool committed,
                  int leading = 0) const {
    return Rows<K, V>([source = source_, name = std::string(std::string_view{table...}),
                       range = std::move(range), keys = std::vector<K>(keys), committed,
                       leading]() -> Generator<Row<K, V>> {
      ReadView view = source->Read(name, committed);
      if (!view.trie) co_return;
      KeyRange bounded = range;
      for (std::size_t i = 0; i < keys.size(); ++i) {
        NullableBytes key = DataTypesConvertor::ConvertKey<K>(keys[i]);
        if (!key) co_return;
        (i == 0 ? bounded.start : bounded.stop) = std::move(*key);
      }
      RangeWalk walk(*source, std::move(view), std::move(bounded), leading);
      for (Row<K, V> row; walk.Next(row);) co_yield row;
    });
  }

  std::shared_ptr<ITableSource> source_;
};

}  // namespace quorvex
