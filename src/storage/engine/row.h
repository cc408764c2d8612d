#pragma once

#include <array>

#include "storage/engine/stored_object.h"
#include "storage/engine/table_source.h"

namespace quorvex {

class NestedTable;
class RangeWalk;

// Where a row's record lies in its table's file, as SelectDirect takes it.
using ValueLink = std::array<std::uint8_t, 8>;

inline std::optional<ValueLink> ToValueLink(Link link) {
  if (link == kNoLink) return std::nullopt;
  return EncodeOrdered(static_cast<std::uint64_t>(link));
}

// What a row offers whatever its types. A row that does not exist answers with nulls and defaults.
//
// Whatever is not held yet is read when it is asked for, which works while the table is open: at least
// until the transaction ends. After the table's files were re-created or replaced, such a read raises
// TABLE_WAS_CHANGED_LINKS_ARE_NOT_ACTUAL. One thread at a time.
class UntypedRow {
 public:
  bool Exists() const { return exists_; }
  std::optional<ValueLink> LinkToValue() const;

  // A range of the value, cut at its end. Only that range is read.
  NullableBytes GetValuePart(std::uint32_t startIndex, std::uint32_t length = UINT32_MAX) const;
  // The data block whose pointer stands at `startIndex` in the value.
  NullableBytes GetDataBlock(std::uint32_t startIndex = 0) const;
  // The nested table in that slot of the value; writable only if this row's own nested table is.
  NestedTable GetTable(std::uint32_t tableIndex) const;

  // The data behind the fixed address that stands at `startIndex` in the value.
  template <class T>
  T GetDataBlockWithFixedAddress(std::uint32_t startIndex = 0) const {
    return DataTypesConvertor::ConvertBack<T>(ViewOf(FixedBlockAt(startIndex)));
  }

  // The stored object that this index row leads to.
  template <class T>
  std::optional<QuorvexObject<T>> ObjectGet() const {
    return ConvertObject<T>(StoredObject());
  }

  // A diagnostic hook; it writes nothing.
  void PrintOut(std::string_view /*leadingText*/ = {}) const {}

  // Set by the selections over several tables.
  std::string TableName;

 protected:
  UntypedRow() = default;
  UntypedRow(LTrieRow row, const ReadView& view)
      : row_(std::move(row)), exists_(row_.Exists()), use_cache_(view.useCache), nested_(view.nested) {}

  ByteSpan KeyBytes() const { return row_.Key; }
  NullableByteSpan ValueBytes() const {
    if (!exists_) return std::nullopt;
    return ViewOf(row_.ValueIsReadOut ? row_.Value : row_.GetFullValue(use_cache_));
  }

 private:
  friend class RangeWalk;

  NullableBytes FixedBlockAt(std::uint32_t startIndex) const;
  std::optional<RawObject> StoredObject() const;

  mutable LTrieRow row_;
  bool exists_ = false;
  bool use_cache_ = false;
  std::shared_ptr<NestedTableSource> nested_;
};

template <class TKey, class TValue>
class Row : public UntypedRow {
  static_assert(!OneOf<TKey, ByteSpan, std::string_view>, "A row owns its key: use Bytes or std::string.");

 public:
  Row() = default;
  Row(LTrieRow row, const ReadView& view) : UntypedRow(std::move(row), view) {
    if (Exists()) ConvertKey();
  }

  const TKey& Key() const { return key_; }
  // Read from the table once, and converted at every call. A null value gives TValue's default, so ask for a
  // std::optional to tell null from empty. ByteSpan and std::string_view view the row's own bytes,
  // so they last only as long as the row.
  TValue Value() const { return DataTypesConvertor::ConvertBack<TValue>(ValueBytes()); }

 private:
  friend class RangeWalk;

  void ConvertKey() { key_ = DataTypesConvertor::ConvertBack<TKey>(KeyBytes()); }

  TKey key_{};
};

}  // namespace quorvex
