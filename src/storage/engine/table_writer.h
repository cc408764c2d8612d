#pragma once

#include "storage/engine/table_reader.h"

namespace quorvex {

struct InsertResult {
  std::optional<ValueLink> refToInsertedValue;
  bool WasUpdated = false;  // The key had a row before.
};

struct ChangeKeyResult {
  std::optional<ValueLink> ptrToNewKey;
  bool WasChanged = false;
};

// Removes every row whose key is not in `kept`.
void RemoveOtherKeys(ITableSource& source, std::string_view table, const std::set<Bytes>& kept);

// The writes of Transaction and NestedTable, made on the transaction's own thread.
//
// The first write reserves the table, and creates it if need be. A null key changes nothing. A write that
// fails in the table (a key of more than 65,535 bytes, a full disk) drops all of that table's uncommitted
// changes, so roll the transaction back after one.
template <class... Name>
class TableWriter : public TableReader<Name...> {
 public:
  // A result through which writes chain: table.Insert(1, "a")->Insert(2, "b").
  template <class Result>
  struct Chained : Result {
    TableWriter* operator->() const { return writer; }
    TableWriter* writer;
  };

  template <class K, class V>
  Chained<InsertResult> Insert(Name... table, const K& key, const V& value, bool dontUpdateIfExists = false) {
    return WriteKey<InsertResult>(table..., key, [&](LTrie& trie, ByteSpan key_bytes) {
      return ToResult(trie.Add(key_bytes, DataTypesConvertor::ValueForm(value).view(), dontUpdateIfExists));
    });
  }

  // Writes the value's bytes into the row's value at `startIndex`; a gap is filled with zeros.
  template <class K, class V>
  Chained<InsertResult> InsertPart(Name... table, const K& key, const V& value, std::uint32_t startIndex) {
    return WriteKey<InsertResult>(table..., key, [&](LTrie& trie, ByteSpan key_bytes) {
      return ToResult(trie.AddPartially(key_bytes, DataTypesConvertor::ValueForm(value).view(), startIndex));
    });
  }

  template <class K>
  Chained<RemoveResult> RemoveKey(Name... table, const K& key, bool retrieveDeletedValue = false) {
    return WriteKey<RemoveResult>(table..., key, [&](LTrie& trie, ByteSpan key_bytes) {
      return trie.Remove(key_bytes, retrieveDeletedValue);
    });
  }

  // Moves the value, with its nested tables, over whatever the new key held.
  template <class K>
  Chained<ChangeKeyResult> ChangeKey(Name... table, const K& oldKey, const std::type_identity_t<K>& newKey) {
    return WriteKey<ChangeKeyResult>(table..., oldKey, [&](LTrie& trie, ByteSpan old_bytes) {
      const StoredForm new_form = DataTypesConvertor::KeyForm(newKey);
      const Link link = new_form.view() ? trie.ChangeKey(old_bytes, *new_form.view()) : kNoLink;
      return ChangeKeyResult{ToValueLink(link), link != kNoLink};
    });
  }

  // Stores data outside any row, over the block of `initialPointer` if that has room. Gives the 16-byte
  // pointer to keep in a value.
  NullableBytes InsertDataBlock(Name... table, NullableByteSpan initialPointer, NullableByteSpan data) {
    const WriteView view = Write(table...);
    if (!view.trie) return std::nullopt;
    return view.trie->InsertDataBlock(initialPointer.value_or(ByteSpan{}), data);
  }

  // One row for each entry of any map. `withValuesRemove` also removes the rows that the map lacks.
  template <class Dictionary>
  TableWriter& InsertDictionary(Name... table, const Dictionary& value, bool withValuesRemove) {
    if (withValuesRemove)
      KeepOnly(
          table..., value, [](const auto& entry) -> auto& { return entry.first; });
    for (const auto& [key, item] : value) Insert(table..., key, item);
    return *this;
  }

  // One row with a null value for each member of any set.
  template <class HashSet>
  TableWriter& InsertHashSet(Name... table, const HashSet& value, bool withValuesRemove) {
    if (withValuesRemove) KeepOnly(table..., value, std::identity());
    for (const auto& key : value) Insert(table..., key, std::nullopt);
    return *this;
  }

 protected:
  using TableReader<Name...>::TableReader;

  WriteView Write(Name... table) { return this->source_->Write(std::string_view{table...}); }

 private:
  static InsertResult ToResult(const AddResult& added) { return {ToValueLink(added.link), added.WasUpdated}; }

  template <class Result>
  Chained<Result> WriteKey(Name... table, const auto& key, const auto& write) {
    const WriteView view = Write(table...);
    if (!view.trie) return {{}, this};
    const StoredForm form = DataTypesConvertor::KeyForm(key);
    return {form.view() ? write(*view.trie, *form.view()) : Result{}, this};
  }

  void KeepOnly(Name... table, const auto& items, const auto& key_of) {
    std::set<Bytes> kept;
    for (const auto& item : items) {
      if (NullableBytes key = DataTypesConvertor::ConvertKey(key_of(item))) kept.insert(std::move(*key));
    }
    RemoveOtherKeys(*this->source_, std::string_view{table...}, kept);
  }
};

}  // namespace quorvex
