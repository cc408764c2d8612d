#include "storage/engine/nested_table.h"

#include "storage/engine/nested_table_source.h"

namespace quorvex {

NestedTable::NestedTable() : NestedTable(std::make_shared<NestedTableSource>()) {}

NestedTable::NestedTable(std::shared_ptr<NestedTableSource> source) : TableWriter(std::move(source)) {}

NestedTableSource& NestedTable::source() const { return static_cast<NestedTableSource&>(*source_); }

NestedTable NestedTable::Open(NullableByteSpan key, std::uint32_t tableIndex) const {
  return NestedTable(source().Open(key, tableIndex));
}

NestedTable& NestedTable::RemoveAllKeys() {
  if (const WriteView view = Write(); view.trie) view.trie->RemoveAll(/*withFileRecreation=*/false);
  return *this;
}

void NestedTable::Technical_SetTable_OverwriteIsNotAllowed() {
  if (const ReadView view = Read(); view.trie) view.trie->SetOverWriteIsAllowed(false);
}

void NestedTable::CloseTable() {
  if (source_) source().Close();
}

}  // namespace quorvex
