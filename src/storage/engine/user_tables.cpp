/*
 * Validates table names and patterns, and compares two of them from the left, symbol by symbol,
 * until a wildcard decides or a side runs out. The comparison relies on patterns that
 * UserTablePatternIsOk has cut and checked.
 */
#include "storage/engine/user_tables.h"

#include "storage/encoding/exception.h"

namespace quorvex::DbUserTables {
namespace {

using enum eQuorvexExceptions;

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kReservedSymbols = "*#@\\^$~";
// More than one byte in UTF-8, so it is searched for as a whole; find_first_of would also hit
// other letters that share one of its bytes.
constexpr std::string_view kAcuteAccent = "´";
constexpr std::string_view kJournalNameEnd = "</string>\n";

}  // namespace

void UserTableNameIsOk(std::string_view tableName) {
  if (tableName.empty()) throw QuorvexException::Throw(TABLE_NAMES_TABLENAMECANTBEEMPTY);
  // The journal ends each name that it records with kJournalNameEnd, so a name may not hold it.
  if (tableName.find_first_of(kReservedSymbols) != kNone || tableName.find(kAcuteAccent) != kNone ||
      tableName.find(kJournalNameEnd) != kNone) {
    throw QuorvexException::Throw(TABLE_NAMES_TABLENAMECANT_CONTAINRESERVEDSYMBOLS);
  }
}

std::string UserTablePatternIsOk(std::string_view pattern) {
  if (pattern.empty()) throw QuorvexException::Throw(TABLE_PATTERN_CANTBEEMPTY);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Whatever follows is dropped: "a*b" becomes "a*".
    if (pattern[i] == '*' || pattern[i] == '$') return std::string(pattern.substr(0, i + 1));
    // A sharp needs a slash and something after it: "a#/b" passes, while "a#", "a#/" and "a#b" are
    // refused.
    if (pattern[i] == '#' && (i + 2 >= pattern.size() || pattern[i + 1] != '/')) {
      throw QuorvexException::Throw(TABLE_PATTERN_SYMBOLS_AFTER_SHARP);
    }
  }
  return std::string(pattern);
}

bool PatternsIntersect(std::string_view p1, std::string_view p2) {
  while (!p1.empty() && !p2.empty()) {
    if (p1[0] == '*' || p2[0] == '*') return true;
    if (p1[0] == '$') return p2.find('/') == kNone;
    if (p2[0] == '$') return p1[0] != '#' && p1.find('/') == kNone;

    if (p1[0] == '#' || p2[0] == '#') {
      // Both sides go on at their next slash, which must have something before it.
      const std::size_t slash1 = p1.find('/');
      const std::size_t slash2 = p2.find('/');
      if (slash1 == kNone || slash2 == kNone || slash1 == 0 || slash2 == 0) return false;
      // With "a#/c" and "ab1/c", the "#" and the "b1" are skipped here and "/c" is compared with
      // "/c". Against "a/c" the other slash is at 0, so there is no match.
      p1.remove_prefix(slash1);
      p2.remove_prefix(slash2);
    }
    if (p1[0] != p2[0]) return false;
    p1.remove_prefix(1);
    p2.remove_prefix(1);
  }
  // A wildcard left over needs at least one character, so "a" and "a*" do not meet.
  return p1.empty() && p2.empty();
}

}  // namespace quorvex::DbUserTables
