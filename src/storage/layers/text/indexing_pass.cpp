/*
 * Brings the word bitmaps of a table in line with the pending word lists of the given documents,
 * within the caller's transaction. A pass compares a document's pending list with its indexed one
 * and gathers the differences by word, giving new words a position from a running counter. It then
 * replaces the indexed lists, writes the new words still held and rewrites the touched blocks. The
 * counter is loaded at the start and stored at the end, so two passes over one table must not
 * overlap.
 */
#include "storage/layers/text/indexing_pass.h"

#include <unordered_map>

#include "storage/engine/transaction.h"
#include "storage/layers/text/index_layout.h"
#include "storage/layers/text/wabi.h"
#include "storage/layers/text/words.h"

namespace quorvex {
namespace {

using namespace text_index;

// Bounds the batch of new words waiting to be written; the one after the 100,000th triggers a
// write.
constexpr std::size_t kMaxHeldWords = 100'000;

// One pass over one table. It first gathers all changes, so that each block is rewritten only once.
class IndexingPass {
 public:
  IndexingPass(Transaction& tran, const std::string& table)
      : tran_(tran),
        table_(table),
        settings_(tran.Configuration().TextSearchConfig),
        word_lists_(tran.InsertTable(table, kWordListsRow, 0)),
        blocks_(tran.InsertTable(table, kBlocksRow, 0)),
        words_(tran.InsertTable(table, kWordsRow, 0)),
        last_{tran.Select<std::int32_t, std::uint32_t>(table, kCurrentBlockRow).Value(),
              tran.Select<std::int32_t, std::uint32_t>(table, kNumberInBlockRow).Value()} {
    // Block ids start at 1, and 0 means that no word has been numbered yet. PositionOf increments
    // first, so the first word gets {1, 1}.
    if (last_.BlockId == 0) last_ = {1, 0};
  }

  void Run(const std::set<std::uint32_t>& documents, std::int64_t started_at) {
    std::vector<std::pair<std::int32_t, Bytes>> handled;
    for (const std::uint32_t id : documents) {
      NullableBytes pending = ReadWordList(word_lists_, id, WordList::kPending);
      if (!pending) continue;
      const WordSet before = WordsIn(ReadWordList(word_lists_, id, WordList::kIndexed));
      const WordSet after = WordsIn(pending);
      // With {a, b} indexed and {b, c} pending, the first call notes a cleared bit for a, the
      // second a set bit for c, and b is left alone.
      NoteChanges(before, after, {id, false});
      NoteChanges(after, before, {id, true});
      handled.emplace_back(id, std::move(*pending));
    }
    for (const auto& [id, list] : handled) {
      word_lists_.RemoveKey(WordListKey(id, WordList::kPending));
      word_lists_.Insert(WordListKey(id, WordList::kIndexed), list);
    }
    WriteHeldWords();
    WriteBlocks();
    // Stored after the last PositionOf call. A stale counter would hand out the same positions
    // again, and two words would share a bitmap.
    tran_.Insert(table_, kCurrentBlockRow, last_.BlockId);
    tran_.Insert(table_, kNumberInBlockRow, last_.NumberInBlock);
    tran_.Insert(table_, kLastPassRow, started_at);
  }

 private:
  struct BitChange {
    std::uint32_t document;
    bool holds_word;
  };
  struct Entry {
    WordPosition position;
    std::vector<BitChange> changes;
  };

  static WordSet WordsIn(const NullableBytes& list) {
    return GetSearchablesFromByteArray_AsHashSet(ViewOf(list));
  }

  // Notes `change` for every word of `words` that `others` lacks.
  void NoteChanges(const WordSet& words, const WordSet& others, BitChange change) {
    for (const std::string& word : words) {
      if (others.contains(word)) continue;
      const auto [entry, is_new] = entries_.try_emplace(word);
      // Looked up once per word and pass. A new word may still be in held_words_ and absent from
      // the table, so a second lookup would give it another number.
      if (is_new) entry->second.position = PositionOf(word);
      entry->second.changes.push_back(change);
    }
  }

  WordPosition PositionOf(const std::string& word) {
    if (const auto row = words_.Select<std::string, ByteSpan>(word); row.Exists()) {
      return WordPosition::Parse(row.Value());
    }
    // With 1000 words to a block, the word after {1, 1000} gets {2, 1}.
    if (std::cmp_greater(++last_.NumberInBlock, settings_.QuantityOfWordsInBlock))
      last_ = {last_.BlockId + 1, 1};
    held_words_.emplace(word, last_);
    if (held_words_.size() > kMaxHeldWords) WriteHeldWords();
    return last_;
  }

  // New words are written in sorted batches, which is the order that the table takes fastest.
  void WriteHeldWords() {
    for (const auto& [word, position] : held_words_) words_.Insert(word, position.ToBytes());
    held_words_.clear();
  }

  void WriteBlocks() {
    std::map<std::uint32_t, std::vector<const Entry*>> by_block;
    // The pointers into entries_ stay valid because nothing is added to it from here on.
    for (const auto& [word, entry] : entries_) by_block[entry.position.BlockId].push_back(&entry);
    for (const auto& [block_id, entries] : by_block) {
      WordBlock block(blocks_.Select<std::uint32_t, NullableBytes>(block_id).Value());
      for (const Entry* entry : entries) {
        const Bytes* stored = block.Find(entry->position.NumberInBlock);
        WABI bitmap = stored ? WABI(*stored) : WABI();
        for (const BitChange& change : entry->changes) bitmap.Add(change.document, change.holds_word);
        block.Store(entry->position.NumberInBlock, bitmap.GetCompressedByteArray().value());
      }
      blocks_.Insert(block_id, block.ToRecord(settings_.MinimalBlockReservInBytes));
    }
  }

  Transaction& tran_;
  const std::string& table_;
  const QuorvexConfiguration::TextSearchConfiguration settings_;
  NestedTable word_lists_;
  NestedTable blocks_;
  NestedTable words_;
  WordPosition last_;  // Of the word that was numbered last.
  std::unordered_map<std::string, Entry> entries_;
  std::map<std::string, WordPosition> held_words_;
};

}  // namespace

void DoIndexing(Transaction& itran, const DocumentsByTable& documents) {
  // Read once for the whole call, so that its tables record the same time.
  const std::int64_t started_at = DateTime::UtcNow().ticks;
  for (const auto& [table, ids] : documents) IndexingPass(itran, table).Run(ids, started_at);
}

}  // namespace quorvex
