#include "storage/engine/data_blocks.h"

#include "storage/encoding/byte_toolkit.h"

namespace quorvex {

Bytes WriteFixedBlock(LTrie& table, NullableByteSpan address, NullableByteSpan data) {
  if (BytesProcessing::_IfDynamicDataPointerIsEmpty(address)) {
    return table.InsertDataBlock({}, table.InsertDataBlock({}, data));
  }
  const Bytes old_pointer = table.SelectDataBlock(*address, /*useCache=*/false).value_or(Bytes{});
  if (old_pointer.size() != kBlockPointerSize)
    throw std::invalid_argument("The pointer is not a fixed address.");
  const Bytes new_pointer = table.InsertDataBlock(old_pointer, data);
  const OverwriteSwitch in_place(table, true);
  table.InsertDataBlock(*address, new_pointer);
  return CopyBytes(*address);
}

NullableBytes ReadFixedBlock(LTrie& table, NullableByteSpan address, bool useCache) {
  if (!address) return std::nullopt;
  // A commit between the two reads would join the old length with the new bytes.
  const std::lock_guard no_commits(table.Storage().Mutex());
  const NullableBytes pointer = table.SelectDataBlock(*address, useCache);
  return pointer ? table.SelectDataBlock(*pointer, useCache) : std::nullopt;
}

}  // namespace quorvex
