/*
 * Serves a row's link and value after a record has been put into it. Fill keeps either the whole
 * value or just the link, and later value reads follow that link while holding the table's mutex.
 * Once ValueIsReadOut is set, both value reads answer from the row alone and touch neither the
 * mutex nor the table.
 */
#include "storage/trie/ltrie_row.h"

#include "storage/trie/ltrie.h"
#include "storage/trie/table_core.h"

namespace quorvex {

Link LTrieRow::LinkToValue() const {
  CheckIsCurrent();
  return link_;
}

const std::shared_ptr<LTrie>& LTrieRow::Trie() const {
  CheckIsCurrent();
  return trie_;
}

const NullableBytes& LTrieRow::GetFullValue(bool useCache) {
  if (ValueIsReadOut || !trie_) return Value;
  TableCore& core = *trie_->core_;
  // Taken before Exists(), so that the fix-time check and the read see the table in one state.
  const std::lock_guard lock(core.mutex);
  if (!Exists()) return Value;
  core.RequireOperable();
  if (const std::optional<RecordView> record = core.cache.ReadRecord(useCache, link_, true))
    TakeValue(*record);
  return Value;
}

NullableBytes LTrieRow::GetPartialValue(std::uint32_t startIndex, std::uint32_t length, bool useCache) {
  if (ValueIsReadOut) {
    // An empty value comes back as empty for any `startIndex`, not as null.
    if (!Value || Value->empty()) return Value;
    if (startIndex >= Value->size()) return std::nullopt;
    const ByteSpan rest = ByteSpan(*Value).subspan(startIndex);
    return CopyBytes(rest.first(std::min<std::size_t>(length, rest.size())));
  }
  if (!trie_) return std::nullopt;
  TableCore& core = *trie_->core_;
  const std::lock_guard lock(core.mutex);
  if (!Exists()) return std::nullopt;
  core.RequireOperable();
  const std::optional<RecordView> record = core.cache.ReadRecord(useCache, link_, false);
  if (!record || record->is_null) return std::nullopt;
  ValueFullLength = record->value_length;
  if (record->value_length == 0 || length == 0) return Bytes();
  if (startIndex > record->value_length) return std::nullopt;
  ValueStartPointer = record->value_start;
  // For a 10-byte value, `startIndex` 8 and `length` 5 give min(5, 10 - 8) = 2 bytes. The range
  // test above keeps this unsigned subtraction from wrapping.
  return CopyBytes(core.cache.ReadBytes(useCache, record->value_start + startIndex,
                                        std::min(length, record->value_length - startIndex)));
}

void LTrieRow::CheckIsCurrent() const {
  if (trie_) trie_->core_->RequireFixTime(table_fix_time_);
}

void LTrieRow::Fill(const RecordView& record) {
  link_ = record.link;
  Key.assign(record.key.begin(), record.key.end());
  if (record.with_value) return TakeValue(record);
  // The row may have held another record, so its value fields return to the unread state.
  ValueIsReadOut = false;
  Value.reset();
  ValueStartPointer = -1;
  ValueFullLength = 0;
}

void LTrieRow::TakeValue(const RecordView& record) {
  if (record.is_null) {
    Value.reset();
  } else {
    (Value ? *Value : Value.emplace()).assign(record.value.begin(), record.value.end());
  }
  ValueIsReadOut = true;
  ValueStartPointer = record.value_length > 0 ? record.value_start : -1;
  ValueFullLength = record.value_length;
}

}  // namespace quorvex
