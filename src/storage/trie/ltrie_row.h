#pragma once

#include <cstdint>
#include <memory>

#include "storage/encoding/bytes.h"
#include "storage/trie/root_node.h"

namespace quorvex {

class LTrie;
struct RecordView;

// One key of a table, with its value or a link to it. A row may outlive its walk and its transaction.
// Whatever needs the table raises TABLE_WAS_CHANGED_LINKS_ARE_NOT_ACTUAL once the table's files were
// re-created or replaced; reading raises TableNotOperableException once they are closed.
class LTrieRow {
 public:
  Bytes Key;
  bool ValueIsReadOut = false;  // `Value` holds the whole value.
  NullableBytes Value;
  // Known once a value that is not empty has been read, whole or in part.
  std::int64_t ValueStartPointer = -1;
  std::uint32_t ValueFullLength = 0;

  bool Exists() const { return LinkToValue() != kNoLink; }
  Link LinkToValue() const;
  // The table that the row was read from; null for a default-constructed row.
  const std::shared_ptr<LTrie>& Trie() const;

  // Reads the value once and keeps it. Null for a null value and for a row that does not exist.
  const NullableBytes& GetFullValue(bool useCache);
  // Cut at the value's end. Null when `startIndex` is past it, or at it if the value is read out.
  NullableBytes GetPartialValue(std::uint32_t startIndex, std::uint32_t length, bool useCache);

 private:
  friend class LTrie;
  friend class LTrieCursor;

  void CheckIsCurrent() const;
  // Makes this the row of `record`, reusing the buffers it has.
  void Fill(const RecordView& record);
  void TakeValue(const RecordView& record);

  std::shared_ptr<LTrie> trie_;
  std::int64_t table_fix_time_ = 0;
  Link link_ = kNoLink;
};

}  // namespace quorvex
