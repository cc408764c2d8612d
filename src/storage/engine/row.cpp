/*
 * Follows what a row's value refers to: data blocks, stored objects and nested tables. The block
 * readers fetch their pointer through GetValuePart, so for a row that does not exist they stop
 * there with null.
 */
#include "storage/engine/row.h"

#include "storage/engine/data_blocks.h"
#include "storage/engine/nested_table.h"
#include "storage/engine/nested_table_source.h"
#include "storage/engine/object_store.h"

namespace quorvex {

std::optional<ValueLink> UntypedRow::LinkToValue() const {
  return exists_ ? ToValueLink(row_.LinkToValue()) : std::nullopt;
}

NullableBytes UntypedRow::GetValuePart(std::uint32_t startIndex, std::uint32_t length) const {
  constexpr std::uint32_t kLongestValue = INT32_MAX;
  if (!exists_) return std::nullopt;
  // The default length of UINT32_MAX is cut to 2147483647 here.
  return row_.GetPartialValue(startIndex, std::min(length, kLongestValue), use_cache_);
}

NullableBytes UntypedRow::GetDataBlock(std::uint32_t startIndex) const {
  const NullableBytes pointer = GetValuePart(startIndex, kBlockPointerSize);
  return pointer ? row_.Trie()->SelectDataBlock(*pointer, use_cache_) : std::nullopt;
}

NullableBytes UntypedRow::FixedBlockAt(std::uint32_t startIndex) const {
  const NullableBytes address = GetValuePart(startIndex, kBlockPointerSize);
  return address ? ReadFixedBlock(*row_.Trie(), *address, use_cache_) : std::nullopt;
}

std::optional<RawObject> UntypedRow::StoredObject() const {
  // An index row's value begins with the record's address, as ObjectStore queues it.
  const NullableBytes address = GetValuePart(0, kBlockPointerSize);
  return address ? ReadObject(*row_.Trie(), *address, use_cache_) : std::nullopt;
}

NestedTable UntypedRow::GetTable(std::uint32_t tableIndex) const {
  if (!exists_) return {};
  const std::shared_ptr<LTrie>& parent = row_.Trie();
  // Opening through the writable parent passes its writer on to the child; otherwise the table is
  // opened for reading from this row's trie.
  if (nested_ && nested_->IsWritable()) return NestedTable(nested_->Open(KeyBytes(), tableIndex));
  return NestedTable(NestedTableSource::ForReading({parent, use_cache_}, KeyBytes(), tableIndex));
}

}  // namespace quorvex
