/*
 * Finds the documents for query words and turns a result into external ids. Want collects words,
 * ComputeWordsOrigin resolves them to positions and loads the bitmaps, and DocumentsWith merges
 * those from memory; ExternalIds walks a final bitmap, with the optional range translated into
 * internal ids. Positions and bitmaps stay for the life of the query, so a word is looked up once
 * even when several blocks use it.
 */
#include "storage/layers/text/text_query.h"

#include "storage/engine/nested_table.h"
#include "storage/engine/nested_table_source.h"
#include "storage/layers/text/wabi.h"

namespace quorvex {
namespace {

using namespace text_index;

// The internal id of the first document met between two external ids; 0 when there is none.
std::int32_t FirstIdBetween(const NestedTable& e2i, const Bytes& from, const Bytes& to, bool descending) {
  const auto rows = descending ? e2i.SelectBackwardFromTo<Bytes, std::int32_t>(from, true, to, true)
                               : e2i.SelectForwardFromTo<Bytes, std::int32_t>(from, true, to, true);
  const auto first = rows.begin();
  return first == rows.end() ? 0 : first->Value();
}

}  // namespace

NestedTable TextQuery::Open(std::uint8_t row) const {
  NestedTable table(NestedTableSource::ForReading(tran_->Read(table_, false), ByteSpan(&row, 1), 0));
  table.SetValuesLazyLoadingIsOn(false);
  return table;
}

void TextQuery::Want(const QueryWords& words) {
  for (const auto& [word, match] : words) {
    if (!positions_.contains({word, match})) wanted_.emplace(word, match);
  }
}

void TextQuery::ComputeWordsOrigin() {
  if (wanted_.empty()) return;
  const NestedTable directory = Open(kWordsRow);
  // Kept aside until the bitmaps are loaded. If loading throws, positions_ gains no word without
  // its bitmaps and wanted_ still has the words.
  std::map<Use, Positions> found;
  std::set<WordPosition> missing;
  for (const Use& use : wanted_) {
    for (const WordPosition& position : found[use] = LookUp(directory, use)) {
      // Uses can overlap: "car" as a prefix and "cart" in full share a position, whose bitmap is
      // loaded once.
      if (!bitmaps_.contains(position)) missing.insert(position);
    }
  }
  LoadBitmaps(missing);
  positions_.merge(found);
  wanted_.clear();
}

TextQuery::Positions TextQuery::LookUp(const NestedTable& directory, const Use& use) {
  const auto& [word, match] = use;
  Positions positions;
  if (match == Match::kFull) {
    const auto row = directory.Select<std::string, ByteSpan>(word);
    if (row.Exists()) positions.push_back(WordPosition::Parse(row.Value()));
    return positions;
  }
  for (const auto& row : directory.SelectForwardStartsWith<std::string, ByteSpan>(word)) {
    if (std::ssize(positions) >= NoisyQuantity) break;
    positions.push_back(WordPosition::Parse(row.Value()));
  }
  // Exactly NoisyQuantity matches also set the flag, as the count does not tell whether more
  // followed. Once set, it stays.
  SearchCriteriaIsNoisy |= std::ssize(positions) == NoisyQuantity;
  return positions;
}

void TextQuery::LoadBitmaps(const std::set<WordPosition>& positions) {
  const NestedTable blocks = Open(kBlocksRow);
  for (auto position = positions.begin(); position != positions.end();) {
    const std::uint32_t block_id = position->BlockId;
    const WordBlock block(blocks.Select<std::uint32_t, NullableBytes>(block_id).Value());
    // The set is sorted by block first, so {1, 5}, {1, 9}, {2, 3} reads block 1 once and then
    // block 2.
    for (; position != positions.end() && position->BlockId == block_id; ++position) {
      const Bytes* stored = block.Find(position->NumberInBlock);
      if (!stored) FailDamaged();
      bitmaps_[*position] = WABI(*stored).GetUncompressedByteArray();
    }
  }
}

Bytes TextQuery::DocumentsWith(const std::string& word, Match match) const {
  std::vector<Bytes> bitmaps;
  for (const WordPosition& position : positions_.at({word, match})) bitmaps.push_back(bitmaps_.at(position));
  return WABI::MergeByOrLogic(bitmaps);
}

// Takes the bitmap by value, because the coroutine outlives the call that made it.
Generator<Bytes> TextQuery::ExternalIds(Bytes documents) const {
  std::int32_t first = 0;
  std::int32_t last = 0;
  if (ExternalDocumentIdStart && ExternalDocumentIdStop) {
    const NestedTable e2i = Open(kExternalToInternalRow);
    // With external ids 10, 20, 30 stored as 1, 2, 3, a descending range from 25 to 5 gives first
    // = 2 (for 20) and last = 1 (for 10), the outermost documents inside the range.
    first = FirstIdBetween(e2i, *ExternalDocumentIdStart, *ExternalDocumentIdStop, Descending);
    last = FirstIdBetween(e2i, *ExternalDocumentIdStop, *ExternalDocumentIdStart, !Descending);
    // Two zeros are also what is passed on when no range is set, so a range without documents has
    // to end here.
    if (first == 0 || last == 0) co_return;
  }
  const NestedTable i2e = Open(kInternalToExternalRow);
  const std::vector<Bytes> arrays(1, std::move(documents));
  for (const std::uint32_t id : WABI::TextSearch_AND_logic(arrays, first, last, Descending)) {
    const auto row = i2e.Select<std::int32_t, Bytes>(id);
    if (!row.Exists()) continue;
    Bytes external_id = row.Value();
    co_yield external_id;
  }
}

}  // namespace quorvex
