#include "standins/chat/words.h"

#include <map>

namespace standins {

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words(1);
  for (char letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    const bool beyond_ascii = static_cast<unsigned char>(letter) >= 0x80;
    if (beyond_ascii || letter == '\'' || (letter >= 'a' && letter <= 'z') ||
        (letter >= '0' && letter <= '9')) {
      words.back() += letter;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

std::string Normalise(std::string_view text) {
  static const std::map<std::string_view, std::string_view> kSpellings = {
      {"favorite", "favourite"}, {"color", "colour"}, {"colors", "colours"}, {"what's", "what is"},
      {"whats", "what is"},      {"who's", "who is"}, {"i'm", "i am"},       {"you're", "you are"},
      {"name's", "name is"},     {"don't", "do not"}, {"dont", "do not"},    {"let's", "let us"}};
  std::string result;
  for (const std::string& word : SplitWords(text)) {
    if (!result.empty()) result += ' ';
    const auto respelt = kSpellings.find(word);
    result += respelt == kSpellings.end() ? word : respelt->second;
  }
  return result;
}

}  // namespace standins
