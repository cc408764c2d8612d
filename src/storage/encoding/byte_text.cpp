/*
 * Prints bytes as Base64, hexadecimal or decimal text, parses the first two back, and stores text
 * in columns of a fixed size. Join does the work for the hexadecimal and decimal forms, with a
 * function that prints one byte. The column functions rely on a two-byte length in front of the
 * text, where one reserved value keeps a missing text apart from an empty one.
 */
#include "storage/encoding/byte_text.h"

#include "storage/encoding/byte_toolkit.h"
#include "storage/encoding/endian.h"
#include "storage/encoding/number_text.h"

namespace quorvex::BytesProcessing {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::size_t kColumnHead = 2;
// Cannot clash with a real length, because fixedSize is an int16_t and so at most 32767.
constexpr std::uint16_t kNoText = 0xFFFF;

std::string Join(NullableByteSpan bytes, std::string_view separator, std::string (*print)(std::uint8_t)) {
  std::string text;
  for (const std::uint8_t byte : bytes.value_or(ByteSpan{})) {
    if (!text.empty()) text += separator;
    text += print(byte);
  }
  return text;
}

}  // namespace

std::string ToBase64String(ByteSpan dBytes) {
  std::string text;
  while (!dBytes.empty()) {
    const std::size_t count = std::min<std::size_t>(3, dBytes.size());
    // Moves a short last group to the top of the 24 bits, as if zero bytes followed. The single
    // byte 4D becomes 4D0000, whose first two digits are T and Q, and the result is "TQ==".
    const std::uint64_t group = LoadBigEndian(dBytes.data(), count) << (8 * (3 - count));
    for (std::size_t i = 0; i < 4; ++i)
      text += i <= count ? kBase64Digits[group >> (18 - 6 * i) & 0x3F] : '=';
    dBytes = dBytes.subspan(count);
  }
  return text;
}

Bytes FromBase64String(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });
  if (digits.size() % 4 != 0) ThrowBadFormat("Base64 text", text);
  // Removes at most two padding signs. One that is left over is not a Base64 digit, so the loop
  // below rejects it.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  Bytes bytes;
  std::size_t bits = 0;
  int pending = 0;
  for (const char digit : digits) {
    const std::size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) ThrowBadFormat("Base64 text", text);
    bits = bits << 6 | value;
    pending += 6;
    // Takes the oldest 8 waiting bits and leaves the rest for the next digit. For "TQ==", 12 bits
    // are waiting after Q, the top 8 give 4D, and the last 4 are dropped.
    if (pending >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (pending -= 8)));
  }
  return bytes;
}

std::string ToHex(std::uint8_t dByte) { return {kHexDigits[dByte >> 4], kHexDigits[dByte & 0xF]}; }

std::string ToBytesString(NullableByteSpan dBytes) { return Join(dBytes, "", ToHex); }

std::string ToBytesString(NullableByteSpan dBytes, std::optional<std::string_view> replaceWith) {
  if (!replaceWith || !dBytes || dBytes->empty()) return ToBytesString(dBytes);
  if (replaceWith->empty()) return Join(dBytes, "-", ToHex);
  // The separator also leads the text, so that " 0x" can act as a prefix: 0A 1B becomes " 0x0A
  // 0x1B", and the cut below removes the first space. At least one pair of digits follows, so that
  // search always finds something.
  const std::string text = std::string(*replaceWith) + Join(dBytes, *replaceWith, ToHex);
  return text.substr(text.find_first_not_of(kWhiteSpace));
}

NullableBytes ToByteArrayFromHex(std::string_view str) {
  if (str.empty()) return std::nullopt;
  if (str.size() % 2 != 0) ThrowBadFormat("hexadecimal text", str);
  Bytes bytes(str.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = str.data() + 2 * i;
    // The end pointer shows whether both characters were digits: "4G" parses as 4 but stops early.
    // Lower-case digits are accepted.
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2)
      ThrowBadFormat("hexadecimal text", str);
  }
  return bytes;
}

std::string ToBytesStringDec(NullableByteSpan dBytes, std::string_view replaceWith) {
  return Join(dBytes, replaceWith.empty() ? "-" : replaceWith,
              [](std::uint8_t byte) { return std::to_string(byte); });
}

std::string ToAsciiString(NullableByteSpan dBytes) {
  return StringProcessing::Ascii_GetString(dBytes).value_or("");
}
std::string ToUTF8String(NullableByteSpan dBytes) {
  return StringProcessing::UTF8_GetString(dBytes).value_or("");
}
std::string ToUnicodeString(NullableByteSpan dBytes) {
  return StringProcessing::Unicode_GetString(dBytes).value_or("");
}

std::ptrdiff_t indexOfStringInByteArray(ByteSpan ar, std::string_view search, TextEncoding en) {
  return IndexOfByteArray(ar, EncodeText(search, en));
}

NullableBytes TruncateUTF8(std::optional<std::string_view> text, std::size_t maxSizeInBytes) {
  if (!text) return std::nullopt;
  const ByteSpan bytes = AsBytes(*text);
  // UTF-8 bytes after the first of a character have the form 10xxxxxx. Cutting 61 C3 A9 at 2 would
  // leave half a character, so the cut moves back to 1.
  const auto continues_a_character = [&](std::size_t i) {
    return i < bytes.size() && (bytes[i] & 0xC0) == 0x80;
  };
  std::size_t cut = std::min(maxSizeInBytes, bytes.size());
  while (cut > 0 && continues_a_character(cut)) --cut;
  return CopyBytes(bytes.first(cut));
}

Bytes To_FixedSizeColumn(std::optional<std::string_view> value, std::int16_t fixedSize, bool isASCII) {
  if (isASCII && fixedSize < 1) throw std::runtime_error("Fixed Size must be minimum 1");
  // A UTF-8 character takes up to 4 bytes, so at least one always fits.
  if (!isASCII && fixedSize < 4) throw std::runtime_error("Fixed Size must be minimum 4 for UTF-8 text");
  const auto room = static_cast<std::size_t>(fixedSize);

  Bytes text;
  if (value) text = isASCII ? StringProcessing::To_AsciiBytes(*value) : *TruncateUTF8(value, room);
  // Cuts ASCII text; UTF-8 text already fits, and its cut must stay at the start of a character.
  text.resize(std::min(text.size(), room));
  const std::uint16_t length = value ? static_cast<std::uint16_t>(text.size()) : kNoText;
  // "abc" in a column of 5 gives the length 3, then 61 62 63 00 00: 7 bytes in all.
  return EnlargeByteArray_LittleEndian(Concat(EncodeOrdered(length), text), kColumnHead + room);
}

std::optional<std::string> From_FixedSizeColumn(NullableByteSpan value, bool isASCII) {
  if (!value || value->size() < kColumnHead) return std::nullopt;
  const std::size_t length = DecodeOrdered<std::uint16_t>(*value);
  if (length == kNoText) return std::nullopt;
  // Limits the stored length to the bytes that are there, so a shortened column yields the text
  // that remains.
  return DecodeText(value->subspan(kColumnHead, std::min(length, value->size() - kColumnHead)),
                    isASCII ? TextEncoding::Ascii : TextEncoding::Utf8);
}

}  // namespace quorvex::BytesProcessing
