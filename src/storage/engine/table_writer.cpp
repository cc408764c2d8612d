#include "storage/engine/table_writer.h"

namespace quorvex {

void RemoveOtherKeys(ITableSource& source, std::string_view table, const std::set<Bytes>& kept) {
  if (kept.empty()) {
    // With nothing to insert either, a table that is missing or empty needs no reservation.
    const ReadView stored = source.Read(table, /*AsReadVisibilityScope=*/false);
    if (!stored.trie || stored.trie->Count(stored.useCache) == 0) return;
  }
  const WriteView view = source.Write(table);
  if (!view.trie) return;
  std::vector<Bytes> others;
  for (const LTrieRow& row : view.trie->Iterate({}, /*useCache=*/false, /*lazy=*/true)) {
    if (!kept.contains(row.Key)) others.push_back(row.Key);
  }
  for (const Bytes& key : others) view.trie->Remove(key);
}

}  // namespace quorvex
