#include "storage/encoding/guid.h"

#include "storage/encoding/number_text.h"

namespace quorvex {
namespace {

constexpr std::string_view kZeroText = "00000000-0000-0000-0000-000000000000";
// Where the two digits of each byte stand in the text.
constexpr std::array<std::size_t, 16> kPlaces = {6, 4, 2, 0, 11, 9, 16, 14, 19, 21, 24, 26, 28, 30, 32, 34};

}  // namespace

Guid Guid::FromBytes(ByteSpan bytes) {
  Guid guid;
  if (bytes.size() != guid.bytes.size()) throw std::invalid_argument("A GUID is exactly 16 bytes long.");
  std::ranges::copy(bytes, guid.bytes.begin());
  return guid;
}

Guid Guid::Parse(std::string_view text) {
  const auto same_dashes = [](char a, char b) { return (a == '-') == (b == '-'); };
  if (!std::ranges::equal(text, kZeroText, same_dashes)) ThrowBadFormat("GUID", text);
  Guid guid;
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    const char* digits = text.data() + kPlaces[i];
    if (std::from_chars(digits, digits + 2, guid.bytes[i], 16).ptr != digits + 2)
      ThrowBadFormat("GUID", text);
  }
  return guid;
}

std::string Guid::ToString() const {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text(kZeroText);
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    text[kPlaces[i]] = kDigits[bytes[i] >> 4];
    text[kPlaces[i] + 1] = kDigits[bytes[i] & 0xF];
  }
  return text;
}

}  // namespace quorvex
