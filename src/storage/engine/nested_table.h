#pragma once

#include "storage/engine/table_writer.h"

namespace quorvex {

// A table inside the value of a row, with the same operations as a transaction's tables (see TableReader and
// TableWriter). It commits and rolls back with the user table that it lies in, whether or not the handle is
// still there by then. One thread at a time.
//
// A handle from SelectTable refuses writes with DBINTABLE_CHANGEDATA_FROMSELECTVIEW. A handle for a slot
// that does not exist reads as empty and drops writes.
class NestedTable : public TableWriter<> {
 public:
  NestedTable();
  explicit NestedTable(std::shared_ptr<NestedTableSource> source);

  // The nested table in slot `tableIndex` of this table's row. If this handle is writable so is that one,
  // and the row and the slot are created as needed.
  template <class K>
  NestedTable GetTable(const K& key, std::uint32_t tableIndex) const {
    if (!Read().trie) return {};
    return Open(DataTypesConvertor::KeyForm(key).view(), tableIndex);
  }

  NestedTable& RemoveAllKeys();
  // From now on the table appends instead of overwriting in place, for all its handles.
  void Technical_SetTable_OverwriteIsNotAllowed();

  // Closes this handle now, rather than when it and its rows are gone. A second call does nothing.
  void CloseTable();
  void Dispose() { CloseTable(); }

  // The collection operations, on the table that GetTable gives.
  using TableWriter::InsertDictionary;
  using TableWriter::InsertHashSet;
  using TableWriter::SelectDictionary;
  using TableWriter::SelectHashSet;

  template <class TTableKey, class Dictionary>
  NestedTable& InsertDictionary(const TTableKey& key, const Dictionary& value, std::uint32_t tableIndex,
                                bool withValuesRemove) {
    GetTable(key, tableIndex).InsertDictionary(value, withValuesRemove);
    return *this;
  }

  template <class TTableKey, class HashSet>
  NestedTable& InsertHashSet(const TTableKey& key, const HashSet& value, std::uint32_t tableIndex,
                             bool withValuesRemove) {
    GetTable(key, tableIndex).InsertHashSet(value, withValuesRemove);
    return *this;
  }

  template <class TTableKey, class K, class V>
  std::map<K, V> SelectDictionary(const TTableKey& key, std::uint32_t tableIndex) const {
    return GetTable(key, tableIndex).template SelectDictionary<K, V>();
  }

  template <class TTableKey, class K>
  std::set<K> SelectHashSet(const TTableKey& key, std::uint32_t tableIndex) const {
    return GetTable(key, tableIndex).template SelectHashSet<K>();
  }

 private:
  NestedTable Open(NullableByteSpan key, std::uint32_t tableIndex) const;
  NestedTableSource& source() const;
};

}  // namespace quorvex
