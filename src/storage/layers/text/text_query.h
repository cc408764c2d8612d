#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "storage/encoding/sequence.h"
#include "storage/layers/text/index_layout.h"

namespace quorvex {

class ITableSource;

enum class Match { kFull, kContains };
using QueryWords = std::map<std::string, Match>;

// What the blocks of one TextSearchTable share: its settings, and the bitmaps of their words.
class TextQuery {
 public:
  TextQuery(std::shared_ptr<ITableSource> tran, std::string_view table)
      : tran_(std::move(tran)), table_(table) {}

  void Want(const QueryWords& words);
  // Looks up the wanted words that are new, reading each block of bitmaps once.
  void ComputeWordsOrigin();
  // For a word that has been looked up.
  Bytes DocumentsWith(const std::string& word, Match match) const;
  // In the order and within the range that the settings give.
  Generator<Bytes> ExternalIds(Bytes documents) const;

  int NoisyQuantity = 1000;
  bool SearchCriteriaIsNoisy = false;
  bool Descending = true;
  NullableBytes ExternalDocumentIdStart;
  NullableBytes ExternalDocumentIdStop;

 private:
  using Use = std::pair<std::string, Match>;
  using Positions = std::vector<text_index::WordPosition>;

  NestedTable Open(std::uint8_t row) const;
  Positions LookUp(const NestedTable& directory, const Use& use);
  void LoadBitmaps(const std::set<text_index::WordPosition>& positions);

  const std::shared_ptr<ITableSource> tran_;
  const std::string table_;
  std::set<Use> wanted_;
  std::map<Use, Positions> positions_;
  std::map<text_index::WordPosition, Bytes> bitmaps_;
};

}  // namespace quorvex
