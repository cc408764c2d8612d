#pragma once

// Byte arrays as text, and text in byte arrays. A missing array prints as the empty text.

#include "storage/encoding/string_processing.h"

namespace quorvex::BytesProcessing {

std::string ToBase64String(ByteSpan dBytes);
// Raises std::invalid_argument for anything but padded Base64; white space is skipped.
Bytes FromBase64String(std::string_view text);

// Upper-case hexadecimal: "0A1BFF".
std::string ToHex(std::uint8_t dByte);
std::string ToBytesString(NullableByteSpan dBytes);
inline std::string ToHexFromByteArray(NullableByteSpan dBytes) { return ToBytesString(dBytes); }
// `replaceWith` goes before every pair and the result is trimmed; when it is empty: "0A-1B-FF".
std::string ToBytesString(NullableByteSpan dBytes, std::optional<std::string_view> replaceWith);
// None for the empty text; std::invalid_argument for anything but pairs of digits.
NullableBytes ToByteArrayFromHex(std::string_view str);
// Decimal values joined by `replaceWith`, or by "-" when it is empty.
std::string ToBytesStringDec(NullableByteSpan dBytes, std::string_view replaceWith);

std::string ToAsciiString(NullableByteSpan dBytes);
std::string ToUTF8String(NullableByteSpan dBytes);
std::string ToUnicodeString(NullableByteSpan dBytes);

// Where the text, in that encoding, first occurs; -1 when it does not.
std::ptrdiff_t indexOfStringInByteArray(ByteSpan ar, std::string_view search, TextEncoding en);

// At most `maxSizeInBytes` bytes, without splitting a character.
NullableBytes TruncateUTF8(std::optional<std::string_view> text, std::size_t maxSizeInBytes);

// A column of fixedSize + 2 bytes: the length (FFFF for no text), the text cut to fit, zero padding.
Bytes To_FixedSizeColumn(std::optional<std::string_view> value, std::int16_t fixedSize, bool isASCII);
std::optional<std::string> From_FixedSizeColumn(NullableByteSpan value, bool isASCII);

}  // namespace quorvex::BytesProcessing
