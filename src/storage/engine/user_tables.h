#pragma once

// Table names and the patterns over them. In a pattern `*` stands for any non-empty rest, `$` for a
// non-empty rest without "/", and `#` for one or more characters up to the next "/".

#include <algorithm>
#include <string>
#include <string_view>

namespace quorvex::DbUserTables {

// Raises an error for an empty name and for the reserved symbols.
void UserTableNameIsOk(std::string_view tableName);

// The pattern as it is used: cut after its first `*` or `$`. Raises an error for a malformed one.
std::string UserTablePatternIsOk(std::string_view pattern);

// Whether some name could match both. Either side may be a plain name.
bool PatternsIntersect(std::string_view p1, std::string_view p2);

bool TableNamesContains(const auto& patterns, std::string_view tableName) {
  return std::ranges::any_of(patterns,
                             [&](const auto& pattern) { return PatternsIntersect(pattern, tableName); });
}

bool TableNamesIntersect(const auto& a, const auto& b) {
  return std::ranges::any_of(b, [&](const auto& pattern) { return TableNamesContains(a, pattern); });
}

}  // namespace quorvex::DbUserTables
