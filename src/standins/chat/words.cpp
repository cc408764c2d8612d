/*
 * Brings text into the one form that phrase matching relies on: lower-case words with single
 * blanks between them. Splitting comes first, then a table swaps whole words, either to unify
 * spellings or to turn persons round. The searching functions expect text that has been through
 * this.
 */
#include "standins/chat/words.h"

#include <algorithm>
#include <map>

namespace standins {
namespace {

constexpr int kMostWords = 4;

using Replacements = std::map<std::string_view, std::string_view>;

std::string Replaced(std::string_view text, const Replacements& replacements) {
  std::string result;
  for (const std::string& word : SplitWords(text)) {
    if (!result.empty()) result += ' ';
    const auto found = replacements.find(word);
    result += found == replacements.end() ? word : found->second;
  }
  return result;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words(1);
  for (char letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    const bool beyond_ascii = static_cast<unsigned char>(letter) >= 0x80;
    if (beyond_ascii || letter == '\'' || (letter >= 'a' && letter <= 'z') ||
        (letter >= '0' && letter <= '9')) {
      words.back() += letter;
    } else if (!words.back().empty()) {
      // The last word is the one being filled. A new one starts only after a filled one, so a run
      // of blanks makes a single break.
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

std::string Normalise(std::string_view text) {
  // Embeddings are made of these words and are stored, so a new entry moves the sentences that have it.
  static const Replacements kSpellings = {
      {"favorite", "favourite"}, {"color", "colour"},   {"colors", "colours"},
      {"what's", "what is"},     {"whats", "what is"},  {"who's", "who is"},
      {"i'm", "i am"},           {"you're", "you are"}, {"name's", "name is"},
      {"don't", "do not"},       {"dont", "do not"},    {"let's", "let us"},
      {"lets", "let us"},        {"im", "i am"},        {"can't", "cannot"},
      {"cant", "cannot"},        {"it's", "it is"},     {"that's", "that is"},
      {"where's", "where is"},   {"wanna", "want to"},  {"mom", "mum"},
      {"mommy", "mum"},          {"mummy", "mum"},      {"daddy", "dad"}};
  // No replacement contains a word that is itself in the table, so normalising twice changes
  // nothing.
  return Replaced(text, kSpellings);
}

std::optional<std::string> WordsAfter(const std::string& sentence, const std::string& phrase) {
  // The added blanks keep "cat" from matching in "cats". For "i like cats" and "i like", `at` is 0
  // and the rest starts at 0 + 6 + 1 = 7.
  const size_t at = (' ' + sentence + ' ').find(' ' + phrase + ' ');
  if (at == std::string::npos) return std::nullopt;
  // For a phrase at the very end the sum is one past the size, where substr would throw.
  return sentence.substr(std::min(at + phrase.size() + 1, sentence.size()));
}

bool IsShort(const std::string& words) {
  return !words.empty() && std::ranges::count(words, ' ') < kMostWords;
}

std::string TurnedRound(const std::string& words) {
  // Each word is looked up once, so a "you" made from "me" is not turned back.
  static const Replacements kPersons = {{"i", "you"},  {"me", "you"},  {"my", "your"}, {"mine", "yours"},
                                        {"you", "me"}, {"your", "my"}, {"am", "are"}};
  return Replaced(words, kPersons);
}

}  // namespace standins
