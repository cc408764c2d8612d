#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storage/encoding/bytes.h"
#include "storage/encoding/sequence.h"

namespace quorvex {

class ITableSource;
class TextQuery;

// A set of documents: those with all or with any of some words, or two such sets joined. A "contains" word
// matches every indexed word that begins with it, a "full match" word only itself; case does not matter. In
// a text, words of fewer than three letters are dropped. Copies are the same block.
class SBlock {
 public:
  enum class eOperation { AND = 0, OR = 1, XOR = 2, EXCLUDE = 3, NONE = 4 };

  // Each joins this block, which must come from a TextSearchTable, with another. If this one is Ignored, the
  // join is always OR. With `ignoreOnEmptyParameters`, another block without input gives this one back.
  SBlock And(const SBlock& block, bool ignoreOnEmptyParameters = false) const;
  SBlock Or(const SBlock& block, bool ignoreOnEmptyParameters = false) const;
  SBlock Xor(const SBlock& block, bool ignoreOnEmptyParameters = false) const;
  SBlock Exclude(const SBlock& block, bool ignoreOnEmptyParameters = false) const;

  // The same with a new block of all (`blockAnd`) or any of the words.
  SBlock And(std::string_view containsWords, std::string_view fullMatchWords = {}, bool blockAnd = true,
             bool ignoreOnEmptyParameters = false) const;
  SBlock Or(std::string_view containsWords, std::string_view fullMatchWords = {}, bool blockAnd = true,
            bool ignoreOnEmptyParameters = false) const;
  SBlock Xor(std::string_view containsWords, std::string_view fullMatchWords = {}, bool blockAnd = true,
             bool ignoreOnEmptyParameters = false) const;
  SBlock Exclude(std::string_view containsWords, std::string_view fullMatchWords = {}, bool blockAnd = true,
                 bool ignoreOnEmptyParameters = false) const;

  // It was made from no words, and asked to be ignored in that case.
  bool Ignored() const;
  // The external ids. The words are looked up at the first step, once for all blocks of the query.
  Sequence<Bytes> GetDocumentIDs() const;
  // Bitmaps over the internal ids (see WABI), whatever the query's range: a document matches when it is set
  // in all of them. An empty list means no documents.
  std::vector<Bytes> GetArrays() const;

 private:
  friend class TextSearchTable;
  friend SBlock BlockAnd(std::string_view, std::string_view);
  friend SBlock BlockOr(std::string_view, std::string_view);
  struct Node;

  explicit SBlock(std::shared_ptr<Node> node) : node_(std::move(node)) {}
  static SBlock OfTexts(std::string_view contains, std::string_view full_match, bool all);
  SBlock Join(eOperation operation, const SBlock& other, bool ignore_if_empty) const;

  std::shared_ptr<Node> node_;
};

// Blocks of no query yet, to be joined to one that is.
SBlock BlockAnd(std::string_view containsWords, std::string_view fullMatchWords = {});
SBlock BlockOr(std::string_view containsWords, std::string_view fullMatchWords = {});

// A query over the text index of one table, from Transaction::TextSearch. It finds what has been indexed,
// which happens at a commit or, if deferred, soon after. One thread at a time.
class TextSearchTable {
 public:
  using Words = std::vector<std::string>;

  TextSearchTable(std::shared_ptr<ITableSource> tran, std::string_view tableName);

  SBlock BlockAnd(std::string_view containsWords = {}, std::string_view fullMatchWords = {},
                  bool ignoreOnEmptyParameters = false);
  SBlock BlockOr(std::string_view containsWords = {}, std::string_view fullMatchWords = {},
                 bool ignoreOnEmptyParameters = false);
  SBlock Block(std::string_view containsWords = {}, std::string_view fullMatchWords = {},
               bool blockAnd = true, bool ignoreOnEmptyParameters = false);
  // In a list, words of two letters count too.
  SBlock BlockAnd(const Words& containsWords, const Words& fullMatchWords,
                  bool ignoreOnEmptyParameters = false);
  SBlock BlockOr(const Words& containsWords, const Words& fullMatchWords,
                 bool ignoreOnEmptyParameters = false);

  // The most indexed words that one "contains" word may stand for; 1000 at first.
  void SetNoisyQuantity(int quantity);
  // Some word has reached that limit, so documents may be missing.
  bool SearchCriteriaIsNoisy() const;
  // Newest document first, as at first, or oldest first.
  void SetDescending(bool descending);
  // With both set, results run from the one to the other, so a descending range starts at the upper id. This
  // is exact when documents were first indexed in the order of their external ids.
  void SetExternalDocumentIdStart(NullableBytes id);
  void SetExternalDocumentIdStop(NullableBytes id);

 private:
  SBlock OfLists(const Words& contains, const Words& full_match, bool all, bool ignore_if_empty);
  SBlock Adopt(SBlock block, bool ignored);

  std::shared_ptr<TextQuery> query_;
};

// Settings for applications to carry; the engine reads neither record.
struct TextSearchStorageOptions {
  std::uint16_t SearchWordContainsLogicMinimalLength = 3;
  bool DeferredIndexing = false;
};

struct TextSearchRequest {
  enum class eSearchLogicType { AND = 0, OR = 1 };

  std::string SearchWords;
  int Quantity = 100;
  eSearchLogicType SearchLogicType = eSearchLogicType::OR;
  std::uint32_t NoisyQuantity = 1000;
  std::vector<std::vector<std::string>> OrBlocks;
};

}  // namespace quorvex
