/*
 * Gathers an index's key parts and joins them, behind the index number, into the row's key.
 */
#include "storage/engine/stored_object.h"

#include "storage/encoding/byte_toolkit.h"

namespace quorvex {

// False stops the constructor's fold, so no later part meets the emptied parts_.
bool QuorvexIndex::AddPart(NullableByteSpan part) {
  part ? Append(*parts_, *part) : parts_.reset();
  return part.has_value();
}

void QuorvexIndex::FormIndex(NullableByteSpan primaryIdx) {
  if (!parts_) return;
  const bool ends_with_primary = AddPrimaryToTheEnd && !PrimaryIndex;
  IndexNoPrefix = BytesProcessing::Concat(*parts_, ends_with_primary ? primaryIdx : std::nullopt);
  IndexFull = BytesProcessing::Concat(IndexNumber, *IndexNoPrefix);
}

}  // namespace quorvex
