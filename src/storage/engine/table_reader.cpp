/*
 * Decodes a big-endian pointer into a link, so 00 00 05 gives 5.
 */
#include "storage/engine/table_reader.h"

namespace quorvex {

Link ParseValueLink(ByteSpan pointer) {
  while (!pointer.empty() && pointer.front() == 0) pointer = pointer.subspan(1);
  // Checked after the zeros are dropped, so padding alone cannot make a pointer too long.
  if (pointer.size() > TrieSettings::POINTER_LENGTH)
    throw std::out_of_range("The link lies outside any table.");
  return static_cast<Link>(LoadBigEndian(pointer.data(), pointer.size()));
}

}  // namespace quorvex
