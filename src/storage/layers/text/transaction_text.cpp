// The text operations of Transaction.

#include "storage/engine/transaction.h"
#include "storage/layers/text/index_layout.h"
#include "storage/layers/text/text_search_handler.h"
#include "storage/layers/text/words.h"

namespace quorvex {
namespace {

using Mode = TextSearchHandler::eInsertMode;

// One handler serves the whole transaction and is made at the first text write, so that the ids it
// gathers are all there at commit. The cast is unchecked: nothing but a TextSearchHandler may be
// put in this slot.
TextSearchHandler& HandlerIn(std::unique_ptr<ICommitListener>& slot) {
  if (!slot) slot = std::make_unique<TextSearchHandler>();
  return static_cast<TextSearchHandler&>(*slot);
}

}  // namespace

// The given words replace the document's list. For a known document an empty list is a real change
// that clears it; an unknown document without words is not registered.
void Transaction::TextInsert(std::string_view tableName, NullableByteSpan documentId,
                             std::string_view containsWords, std::string_view fullMatchWords,
                             bool deferredIndexing, int containsMinimalLength) {
  HandlerIn(tsh_).InsertDocumentText(*this, tableName, documentId, containsWords, fullMatchWords,
                                     deferredIndexing, containsMinimalLength, Mode::Insert);
}

// The new words are joined with the pending list if there is one, otherwise with the indexed one,
// so several appends in one transaction add up.
void Transaction::TextAppend(std::string_view tableName, NullableByteSpan documentId,
                             std::string_view containsWords, std::string_view fullMatchWords,
                             bool deferredIndexing, int containsMinimalLength) {
  HandlerIn(tsh_).InsertDocumentText(*this, tableName, documentId, containsWords, fullMatchWords,
                                     deferredIndexing, containsMinimalLength, Mode::Append);
}

// The words go in as full-match words, so no suffixes are derived: removing "table" leaves "able"
// and "ble" if they were indexed. Words below the minimal length are dropped first and thus remove
// nothing.
void Transaction::TextRemove(std::string_view tableName, NullableByteSpan documentId,
                             std::string_view fullMatchWords, bool deferredIndexing,
                             int containsMinimalLength) {
  HandlerIn(tsh_).InsertDocumentText(*this, tableName, documentId, {}, fullMatchWords, deferredIndexing,
                                     containsMinimalLength, Mode::Remove);
}

// Writes an empty word list in insert mode. The document keeps its internal id.
void Transaction::TextRemoveAll(std::string_view tableName, NullableByteSpan documentId,
                                bool deferredIndexing) {
  TextInsert(tableName, documentId, {}, {}, deferredIndexing);
}

std::map<Bytes, std::set<std::string>> Transaction::TextGetDocumentsSearchables(
    std::string_view tableName, const std::set<Bytes>& documentIds) const {
  const NestedTable e2i = SelectTable(tableName, text_index::kExternalToInternalRow, 0);
  const NestedTable word_lists = SelectTable(tableName, text_index::kWordListsRow, 0);
  std::map<Bytes, WordSet> searchables;
  for (const Bytes& document_id : documentIds) {
    const auto known = e2i.Select<Bytes, std::int32_t>(document_id);
    if (!known.Exists()) continue;
    // Only the indexed list is read, so changes that are still pending do not show here. Ids
    // unknown to the table get no entry in the result.
    const NullableBytes list = ReadWordList(word_lists, known.Value(), text_index::WordList::kIndexed);
    searchables[document_id] = GetSearchablesFromByteArray_AsHashSet(ViewOf(list));
  }
  return searchables;
}

TextSearchTable Transaction::TextSearch(std::string_view tableName) const { return {source_, tableName}; }

}  // namespace quorvex
