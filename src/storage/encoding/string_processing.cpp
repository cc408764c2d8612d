#include "storage/encoding/string_processing.h"

#include <array>

#include <utf8proc.h>

#include "storage/encoding/endian.h"

namespace quorvex {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kAsciiEnd = 0x80;

bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & ~kSurrogateMask) == kind; }

char32_t TakeCodePoint(std::string_view& text) {
  utf8proc_int32_t code = 0;
  const auto length = utf8proc_iterate(AsBytes(text).data(), std::ssize(text), &code);
  text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
  return length > 0 ? static_cast<char32_t>(code) : kReplacement;
}

void AppendCodePoint(std::string& text, char32_t code) {
  std::array<std::uint8_t, 4> bytes{};
  const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), bytes.data());
  text += AsText(ByteSpan(bytes).first(static_cast<std::size_t>(length)));
}

std::optional<std::string> DecodeNullable(NullableByteSpan bytes, TextEncoding encoding) {
  if (!bytes) return std::nullopt;
  return DecodeText(*bytes, encoding);
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t code = TakeCodePoint(text);
    if (code < kFirstPaired) {
      units += static_cast<char16_t>(code);
    } else {
      units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPaired) >> 10));
      units += static_cast<char16_t>(kLowSurrogates + (code & kSurrogateMask));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    if (IsSurrogate(code, kHighSurrogates) && i + 1 < units.size() &&
        IsSurrogate(units[i + 1], kLowSurrogates)) {
      code = kFirstPaired + ((code & kSurrogateMask) << 10 | (units[++i] & kSurrogateMask));
    } else if (IsSurrogate(code, kHighSurrogates) || IsSurrogate(code, kLowSurrogates)) {
      code = kReplacement;
    }
    AppendCodePoint(text, code);
  }
  return text;
}

Bytes EncodeText(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return CopyBytes(AsBytes(text));
  Bytes bytes;
  if (encoding == TextEncoding::Unicode) {
    for (const char16_t unit : ToUtf16(text)) AppendLittleEndian(bytes, unit, 2);
    return bytes;
  }
  while (!text.empty()) {
    const char32_t code = TakeCodePoint(text);
    bytes.push_back(code < kAsciiEnd ? static_cast<std::uint8_t>(code) : '?');
  }
  return bytes;
}

std::string DecodeText(ByteSpan bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Unicode) {
    std::u16string units;
    for (; bytes.size() >= 2; bytes = bytes.subspan(2)) {
      units += static_cast<char16_t>(LoadLittleEndian(bytes.data(), 2));
    }
    if (!bytes.empty()) units += static_cast<char16_t>(kReplacement);
    return FromUtf16(units);
  }
  std::string text(AsText(bytes));
  if (encoding == TextEncoding::Ascii) {
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte >= kAsciiEnd; }, '?');
  }
  return text;
}

namespace StringProcessing {

Bytes To_UTF8Bytes(std::string_view text) { return EncodeText(text, TextEncoding::Utf8); }
Bytes To_AsciiBytes(std::string_view text) { return EncodeText(text, TextEncoding::Ascii); }
Bytes To_UnicodeBytes(std::string_view text) { return EncodeText(text, TextEncoding::Unicode); }

std::optional<std::string> UTF8_GetString(NullableByteSpan btText) {
  return DecodeNullable(btText, TextEncoding::Utf8);
}
std::optional<std::string> Ascii_GetString(NullableByteSpan btText) {
  return DecodeNullable(btText, TextEncoding::Ascii);
}
std::optional<std::string> Unicode_GetString(NullableByteSpan btText) {
  return DecodeNullable(btText, TextEncoding::Unicode);
}

std::string ReplaceMultiple(std::string_view input, const std::map<std::string, std::string>& replaceWith) {
  std::string output;
  while (!input.empty()) {
    // Keys that match here are prefixes of one another, so the last in order is the longest.
    const auto match = std::find_if(replaceWith.rbegin(), replaceWith.rend(), [&](const auto& pair) {
      return !pair.first.empty() && input.starts_with(pair.first);
    });
    const bool found = match != replaceWith.rend();
    output += found ? std::string_view(match->second) : input.substr(0, 1);
    input.remove_prefix(found ? match->first.size() : 1);
  }
  return output;
}

}  // namespace StringProcessing
}  // namespace quorvex
