#pragma once

// Texts are UTF-8 throughout. Wherever they are transcoded, malformed input becomes U+FFFD.

#include <map>

#include "storage/encoding/bytes.h"

namespace quorvex {

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

// In ASCII, a character or byte outside 0..127 becomes "?". Unicode is UTF-16, little-endian, unmarked.
enum class TextEncoding { Ascii, Utf8, Unicode };

Bytes EncodeText(std::string_view text, TextEncoding encoding);
std::string DecodeText(ByteSpan bytes, TextEncoding encoding);

namespace StringProcessing {

Bytes To_UTF8Bytes(std::string_view text);
Bytes To_AsciiBytes(std::string_view text);
Bytes To_UnicodeBytes(std::string_view text);

std::optional<std::string> UTF8_GetString(NullableByteSpan btText);
std::optional<std::string> Ascii_GetString(NullableByteSpan btText);
std::optional<std::string> Unicode_GetString(NullableByteSpan btText);

// One pass from left to right; at each place the longest key wins, and replaced text is not scanned again.
std::string ReplaceMultiple(std::string_view input, const std::map<std::string, std::string>& replaceWith);

}  // namespace StringProcessing
}  // namespace quorvex
