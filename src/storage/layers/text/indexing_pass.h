#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace quorvex {

class Transaction;

// Internal document ids by the name of their table.
using DocumentsByTable = std::map<std::string, std::set<std::uint32_t>>;

// Makes the bitmaps say what the documents' pending word lists say, and those lists the indexed ones.
// A document without a pending list is left as it is. The caller commits.
void DoIndexing(Transaction& itran, const DocumentsByTable& documents);

}  // namespace quorvex
