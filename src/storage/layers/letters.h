#pragma once

// What the text index and the node tree need to know about letters. Texts are UTF-8, a malformed byte counts
// as U+FFFD, and nothing depends on the locale.

#include <string>
#include <string_view>

namespace quorvex {

struct Letter {
  char32_t code;
  std::size_t bytes;
  // In UTF-16, which is how word lengths are counted.
  int units() const { return code > 0xFFFF ? 2 : 1; }
};

// `text` is not empty.
Letter FirstLetter(std::string_view text);
int Utf16Length(std::string_view text);
// Letter by letter, by Unicode's simple mapping.
std::string ToLower(std::string_view text);
// Without the white space at both ends.
std::string_view Trim(std::string_view text);

}  // namespace quorvex
