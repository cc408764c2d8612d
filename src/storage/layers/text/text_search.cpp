/*
 * Builds a query as a tree of blocks and evaluates it to a bitmap of documents. Leaves hold words,
 * inner nodes join two blocks, and the blocks of one tree share a query object that does the
 * lookups. Building a tree reads nothing from the index: words are registered when a block is
 * attached to the query, looked up together when results are first asked for, and then merged from
 * the leaves upwards. Results therefore need a block that descends from a TextSearchTable.
 */
#include "storage/layers/text/text_search.h"

#include <stdexcept>

#include "storage/layers/letters.h"
#include "storage/layers/text/text_query.h"
#include "storage/layers/text/wabi.h"
#include "storage/layers/text/words.h"

namespace quorvex {
namespace {

using enum SBlock::eOperation;

// Lengths are in UTF-16 units: "to" is dropped from a text but kept from a list.
constexpr int kShortestWordInText = 3;
constexpr int kShortestWordInList = 2;

// Where a word is used both ways, "contains" wins.
void WordsPrepare(std::string_view word, Match match, QueryWords& words) {
  // An entry with a space in it is dropped, not split.
  if (Utf16Length(Trim(word)) < kShortestWordInList || word.find(' ') != std::string_view::npos) return;
  // Words are keyed in lower case, so "Cat" in full and "cat" as contains become one entry, kept
  // as contains in either order.
  Match& kept = words.try_emplace(ToLower(word), match).first->second;
  if (match == Match::kContains) kept = match;
}

}  // namespace

struct SBlock::Node {
  eOperation operation;
  // Either words, or two blocks.
  QueryWords words;
  // Shared with other blocks, so a joined block stays usable by itself and in further joins.
  std::shared_ptr<Node> left;
  std::shared_ptr<Node> right;

  std::shared_ptr<TextQuery> query;
  // On the left side of a join, this turns the operation into OR.
  bool ignored = false;
  // On the right side of a join, this lets Join leave the block out when asked to.
  bool has_no_input = false;
  // Filled at the first use and kept, so a block that is part of several joins is merged once.
  std::optional<Bytes> found;

  void JoinQuery(const std::shared_ptr<TextQuery>& owner) {
    query = owner;
    // Registers the words for the next ComputeWordsOrigin call; DocumentsWith throws for a word
    // that was not looked up.
    query->Want(words);
  }

  // Works down the tree recursively. ComputeWordsOrigin must have run since the words were
  // registered.
  const Bytes& Documents() {
    if (found) return *found;
    // Handled apart from the other operations because the order of its two sides counts.
    if (operation == EXCLUDE)
      return found.emplace(WABI::MergeByExcludeLogic(left->Documents(), right->Documents()));
    std::vector<Bytes> parts;
    // A join has both sides and no words of its own, a leaf has neither side, so testing one is
    // enough.
    if (left) parts = {left->Documents(), right->Documents()};
    for (const auto& [word, match] : words) parts.push_back(query->DocumentsWith(word, match));
    const auto merge = operation == AND  ? WABI::MergeByAndLogic
                       : operation == OR ? WABI::MergeByOrLogic
                                         : WABI::MergeByXorLogic;
    return found.emplace(merge(parts));
  }

  TextQuery& RequireQuery() const {
    if (query) return *query;
    throw std::logic_error("Quorvex.Exception: first search block must be added via TextSearchTable");
  }
};

SBlock SBlock::OfTexts(std::string_view contains, std::string_view full_match, bool all) {
  // The flag goes by the raw texts: "to" gives a block without words that still counts as having
  // input.
  auto node = std::make_shared<Node>(
      Node{.operation = all ? AND : OR, .has_no_input = contains.empty() && full_match.empty()});
  for (const auto& [text, match] :
       {std::pair(full_match, Match::kFull), std::pair(contains, Match::kContains)}) {
    for (const std::string_view word : SplitWords(text)) {
      if (Utf16Length(word) >= kShortestWordInText) WordsPrepare(word, match, node->words);
    }
  }
  return SBlock(std::move(node));
}

SBlock SBlock::Join(eOperation operation, const SBlock& other, bool ignore_if_empty) const {
  node_->RequireQuery();
  if (ignore_if_empty && other.node_->has_no_input) return *this;
  // A block without a query is a leaf, since Join demands a query of its left side and hands it to
  // the new node. So there is no subtree whose words would need registering.
  if (!other.node_->query) other.node_->JoinQuery(node_->query);
  if (other.node_->query != node_->query) throw std::logic_error("The blocks belong to different queries.");
  // An ignored block has no words, so with OR the other side decides the result. The new node is
  // not ignored itself, and the next join uses its own operation again.
  return SBlock(std::make_shared<Node>(Node{
      .operation = Ignored() ? OR : operation, .left = node_, .right = other.node_, .query = node_->query}));
}

SBlock SBlock::And(const SBlock& block, bool ignore) const { return Join(AND, block, ignore); }
SBlock SBlock::Or(const SBlock& block, bool ignore) const { return Join(OR, block, ignore); }
SBlock SBlock::Xor(const SBlock& block, bool ignore) const { return Join(XOR, block, ignore); }
SBlock SBlock::Exclude(const SBlock& block, bool ignore) const { return Join(EXCLUDE, block, ignore); }

SBlock SBlock::And(std::string_view contains, std::string_view full_match, bool all, bool ignore) const {
  return And(OfTexts(contains, full_match, all), ignore);
}
SBlock SBlock::Or(std::string_view contains, std::string_view full_match, bool all, bool ignore) const {
  return Or(OfTexts(contains, full_match, all), ignore);
}
SBlock SBlock::Xor(std::string_view contains, std::string_view full_match, bool all, bool ignore) const {
  return Xor(OfTexts(contains, full_match, all), ignore);
}
SBlock SBlock::Exclude(std::string_view contains, std::string_view full_match, bool all, bool ignore) const {
  return Exclude(OfTexts(contains, full_match, all), ignore);
}

bool SBlock::Ignored() const { return node_->ignored; }

Sequence<Bytes> SBlock::GetDocumentIDs() const {
  // The captured node keeps the tree and its query alive for as long as the sequence, even when
  // the blocks and the TextSearchTable are gone.
  return Sequence<Bytes>([node = node_] {
    TextQuery& query = node->RequireQuery();
    query.ComputeWordsOrigin();
    return query.ExternalIds(node->Documents());
  });
}

std::vector<Bytes> SBlock::GetArrays() const {
  // Picks up words registered since the last lookup, and returns at once when there are none.
  node_->RequireQuery().ComputeWordsOrigin();
  const Bytes& documents = node_->Documents();
  // The count makes this one merged bitmap or, when that has no bytes, an empty list.
  return std::vector(documents.empty() ? 0 : 1, documents);
}

SBlock BlockAnd(std::string_view containsWords, std::string_view fullMatchWords) {
  return SBlock::OfTexts(containsWords, fullMatchWords, true);
}

SBlock BlockOr(std::string_view containsWords, std::string_view fullMatchWords) {
  return SBlock::OfTexts(containsWords, fullMatchWords, false);
}

TextSearchTable::TextSearchTable(std::shared_ptr<ITableSource> tran, std::string_view tableName) {
  if (!tran || tableName.empty()) {
    throw std::invalid_argument(
        "Quorvex.TextSearch.TextSearchTable constructor: transaction or tableName is not supplied");
  }
  query_ = std::make_shared<TextQuery>(std::move(tran), tableName);
}

SBlock TextSearchTable::BlockAnd(std::string_view contains, std::string_view full_match, bool ignore) {
  return Block(contains, full_match, true, ignore);
}

SBlock TextSearchTable::BlockOr(std::string_view contains, std::string_view full_match, bool ignore) {
  return Block(contains, full_match, false, ignore);
}

SBlock TextSearchTable::Block(std::string_view contains, std::string_view full_match, bool all, bool ignore) {
  return Adopt(SBlock::OfTexts(contains, full_match, all), ignore && contains.empty() && full_match.empty());
}

SBlock TextSearchTable::BlockAnd(const Words& contains, const Words& full_match, bool ignore) {
  return OfLists(contains, full_match, true, ignore);
}

SBlock TextSearchTable::BlockOr(const Words& contains, const Words& full_match, bool ignore) {
  return OfLists(contains, full_match, false, ignore);
}

SBlock TextSearchTable::OfLists(const Words& contains, const Words& full_match, bool all,
                                bool ignore_if_empty) {
  const SBlock block = SBlock::OfTexts({}, {}, all);
  // Put in directly, to bypass the three-letter limit of OfTexts, and before Adopt, which
  // registers the words with the query.
  for (const std::string& word : full_match) WordsPrepare(word, Match::kFull, block.node_->words);
  for (const std::string& word : contains) WordsPrepare(word, Match::kContains, block.node_->words);
  const auto all_blank = [](const Words& words) {
    // True for an empty list too. A list holding "a" is not blank, although WordsPrepare drops
    // that word.
    return std::ranges::all_of(words, [](const std::string& word) { return Trim(word).empty(); });
  };
  return Adopt(block, ignore_if_empty && all_blank(contains) && all_blank(full_match));
}

SBlock TextSearchTable::Adopt(SBlock block, bool ignored) {
  block.node_->JoinQuery(query_);
  // Overwrites what OfTexts found: an empty block made without the ignore flag counts as having
  // input, so a join takes it in.
  block.node_->ignored = block.node_->has_no_input = ignored;
  return block;
}

// Applies to lookups still to come; words already looked up keep their positions.
void TextSearchTable::SetNoisyQuantity(int quantity) { query_->NoisyQuantity = quantity; }
// False until a lookup has run, which GetArrays or the first step through GetDocumentIDs brings
// about.
bool TextSearchTable::SearchCriteriaIsNoisy() const { return query_->SearchCriteriaIsNoisy; }
void TextSearchTable::SetDescending(bool descending) { query_->Descending = descending; }
void TextSearchTable::SetExternalDocumentIdStart(NullableBytes id) {
  query_->ExternalDocumentIdStart = std::move(id);
}
void TextSearchTable::SetExternalDocumentIdStop(NullableBytes id) {
  query_->ExternalDocumentIdStop = std::move(id);
}

}  // namespace quorvex
