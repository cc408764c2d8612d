/*
 * Converts between UTF-8 and whole characters through Fontconfig, so that callers can count and
 * cut characters instead of bytes.
 */
#include "platform/ui/text/utf8.h"

#include <fontconfig/fontconfig.h>

namespace platform {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  constexpr char32_t kLastCharacter = 0x10FFFF;
  std::u32string characters;
  while (!text.empty()) {
    FcChar32 character = 0;
    const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character,
                                    static_cast<int>(text.size()));
    characters.push_back(length > 0 && character <= kLastCharacter ? character : kReplacement);
    // Skipping one byte after a failed read keeps the loop moving and lets decoding resume at the
    // next well-formed character.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    FcChar8 bytes[FC_UTF8_MAX_LEN];
    text.append(bytes, bytes + FcUcs4ToUtf8(character, bytes));
  }
  return text;
}

}  // namespace platform
