/*
 * Walks UTF-8 text one code point at a time with utf8proc to measure, lower and trim it. The other
 * functions step by the byte count from FirstLetter, which is at least 1, so their loops end on
 * malformed input too.
 */
#include "storage/layers/letters.h"

#include <utf8proc.h>

namespace quorvex {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kNextLine = 0x85;

bool IsWhiteSpace(char32_t code) {
  // Tab to carriage return and U+0085 are control characters in Unicode, outside the separator
  // categories, so they are tested by code.
  const utf8proc_category_t category = utf8proc_category(code);
  return (code >= '\t' && code <= '\r') || code == kNextLine || category == UTF8PROC_CATEGORY_ZS ||
         category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

}  // namespace

Letter FirstLetter(std::string_view text) {
  utf8proc_int32_t code = 0;
  const auto bytes =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &code);
  if (bytes <= 0) return {kReplacement, 1};
  return {static_cast<char32_t>(code), static_cast<std::size_t>(bytes)};
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (Letter letter; !text.empty(); text.remove_prefix(letter.bytes)) {
    letter = FirstLetter(text);
    length += letter.units();
  }
  return length;
}

std::string ToLower(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  for (Letter letter; !text.empty(); text.remove_prefix(letter.bytes)) {
    letter = FirstLetter(text);
    utf8proc_uint8_t form[4];
    // The lower form can differ in length from the original, and a malformed byte comes out as the
    // three bytes of U+FFFD.
    lower.append(form, form + utf8proc_encode_char(utf8proc_tolower(letter.code), form));
  }
  return lower;
}

std::string_view Trim(std::string_view text) {
  // Text of white space alone leaves both at the end, which gives an empty view. For " a b " they
  // become 1 and 4.
  std::size_t begin = text.size();
  std::size_t end = text.size();
  for (std::size_t at = 0; at < text.size();) {
    const Letter letter = FirstLetter(text.substr(at));
    if (!IsWhiteSpace(letter.code)) {
      begin = std::min(begin, at);
      end = at + letter.bytes;
    }
    at += letter.bytes;
  }
  return text.substr(begin, end - begin);
}

}  // namespace quorvex
