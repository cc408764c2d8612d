#include "storage/engine/nested_table_source.h"

#include "storage/encoding/exception.h"
#include "storage/engine/transaction_unit.h"
#include "storage/trie/nested_table_internal.h"

namespace quorvex {

NestedTableSource::NestedTableSource(std::shared_ptr<NestedTableInternal> table,
                                     std::shared_ptr<TransactionUnit> writer)
    : table_(std::move(table)), writer_(std::move(writer)) {}

std::shared_ptr<NestedTableSource> NestedTableSource::ForReading(const ReadView& parent, NullableByteSpan key,
                                                                 std::uint32_t tableIndex) {
  if (!parent.trie || !key) return std::make_shared<NestedTableSource>();
  return std::make_shared<NestedTableSource>(
      parent.trie->GetTable(*key, tableIndex, /*insertTable=*/false, parent.useCache));
}

std::shared_ptr<NestedTableSource> NestedTableSource::ForWriting(const WriteView& parent,
                                                                 NullableByteSpan key,
                                                                 std::uint32_t tableIndex,
                                                                 std::shared_ptr<TransactionUnit> writer) {
  if (!parent.trie || !key) return std::make_shared<NestedTableSource>();
  return std::make_shared<NestedTableSource>(
      parent.trie->GetTable(*key, tableIndex, /*insertTable=*/true, /*useCache=*/false), std::move(writer));
}

std::shared_ptr<NestedTableSource> NestedTableSource::Open(NullableByteSpan key, std::uint32_t tableIndex) {
  return writer_ ? ForWriting(Write({}), key, tableIndex, writer_)
                 : ForReading(Read({}, false), key, tableIndex);
}

ReadView NestedTableSource::Read(std::string_view, bool AsReadVisibilityScope) {
  if (!table_) return {};
  RequireOpen();
  return {table_, AsReadVisibilityScope || table_->UseCache(), shared_from_this()};
}

WriteView NestedTableSource::Write(std::string_view) {
  if (!table_) return {};
  if (!writer_) throw QuorvexException::Throw(eQuorvexExceptions::DBINTABLE_CHANGEDATA_FROMSELECTVIEW);
  RequireOpen();
  return {table_, writer_->BeginWrite()};
}

void NestedTableSource::Close() {
  if (table_ && !closed_.exchange(true)) table_->CloseTable();
}

void NestedTableSource::RequireOpen() const {
  if (closed_) throw TableNotOperableException(table_->TableName());
}

}  // namespace quorvex
