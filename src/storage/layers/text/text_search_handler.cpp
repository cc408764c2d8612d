#include "storage/layers/text/text_search_handler.h"

#include "storage/engine/engine_core.h"
#include "storage/engine/transaction_unit.h"
#include "storage/layers/text/index_layout.h"
#include "storage/layers/text/text_deferred_indexer.h"
#include "storage/layers/text/words.h"

namespace quorvex {
namespace {

using namespace text_index;

TextDeferredIndexer& IndexerOf(const Transaction& tran) {
  return static_cast<TextDeferredIndexer&>(*tran.unit().engine().deferred_indexer);
}

std::int32_t RegisterDocument(NestedTable& e2i, NestedTable& i2e, ByteSpan document_id) {
  const std::int32_t last = i2e.Max<std::int32_t, ByteSpan>().Key();
  if (last < 0) FailDamaged();
  if (last == INT32_MAX) throw std::overflow_error("The text index holds as many documents as it can.");
  e2i.Insert(document_id, last + 1);
  i2e.Insert(last + 1, document_id);
  return last + 1;
}

}  // namespace

void TextSearchHandler::InsertDocumentText(Transaction& tran, std::string_view tableName,
                                           NullableByteSpan documentId, std::string_view containsWords,
                                           std::string_view fullMatchWords, bool deferredIndexing,
                                           int containsMinimalLength, eInsertMode iMode) {
  if (!documentId || tableName.empty()) return;
  if (iMode != eInsertMode::Insert && containsWords.empty() && fullMatchWords.empty()) return;
  WordSet words = GetWordsDefinitionFromText(containsWords, fullMatchWords, containsMinimalLength,
                                             tran.Configuration().TextSearchConfig.MaximalWordSize);
  // A pass would fail on it for ever, and hold up the queue of every table.
  const auto too_long = [](const std::string& word) { return word.size() > LTrie::kMaxKeyLength; };
  if (deferredIndexing && std::ranges::any_of(words, too_long)) {
    throw QuorvexException::Throw(eQuorvexExceptions::KEY_IS_TOO_LONG);
  }

  // Opened for each call: a handle kept longer would not survive the table being emptied or rolled back.
  NestedTable e2i = tran.InsertTable(tableName, kExternalToInternalRow, 0);
  NestedTable i2e = tran.InsertTable(tableName, kInternalToExternalRow, 0);
  NestedTable word_lists = tran.InsertTable(tableName, kWordListsRow, 0);

  std::int32_t id = 0;
  if (const auto known = e2i.Select<Bytes, std::int32_t>(CopyBytes(*documentId)); known.Exists()) {
    id = known.Value();
    if (id < 1) FailDamaged();
    const NullableBytes pending = ReadWordList(word_lists, id, WordList::kPending);
    WordSet current = GetSearchablesFromByteArray_AsHashSet(
        ViewOf(pending ? pending : ReadWordList(word_lists, id, WordList::kIndexed)));
    if (iMode != eInsertMode::Remove && current == words && !pending) return;
    if (iMode == eInsertMode::Append) words.merge(current);
    if (iMode == eInsertMode::Remove) {
      for (const std::string& word : words) current.erase(word);
      words = std::move(current);
    }
  } else {
    if (words.empty() || iMode == eInsertMode::Remove) return;
    id = RegisterDocument(e2i, i2e, *documentId);
  }

  word_lists.Insert(WordListKey(id, WordList::kPending), GetByteArrayFromSearchbles(words));
  std::set<std::uint32_t>& changed = changed_[std::string(tableName)];
  (deferredIndexing ? deferred_[std::string(tableName)] : changed).insert(id);
}

void TextSearchHandler::BeforeCommit(Transaction& tran) {
  if (failed_pass_) std::rethrow_exception(failed_pass_);
  try {
    DoIndexing(tran, changed_);
  } catch (...) {
    // Half a pass must never be committed: its word lists would claim what the bitmaps do not hold.
    failed_pass_ = std::current_exception();
    throw;
  }
  // Queued first, so that no crash can leave a committed document waiting for ever. The indexer cannot
  // reserve the table before this transaction ends, and skips the document if the commit fails.
  IndexerOf(tran).Add(deferred_);
}

void TextSearchHandler::AfterCommit(Transaction& tran) {
  changed_.clear();
  if (!std::exchange(deferred_, {}).empty()) IndexerOf(tran).StartDefferedIndexing();
}

}  // namespace quorvex
