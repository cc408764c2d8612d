#include "standins/chat/facts.h"

#include <algorithm>
#include <charconv>

#include "standins/chat/words.h"

namespace standins {
namespace {

// A word up to twenty, or up to three digits.
std::optional<int> NumberOf(std::string_view word) {
  static constexpr std::string_view kNames[] = {
      "zero",     "one",     "two",     "three",     "four",     "five",     "six",
      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  if (const auto* name = std::ranges::find(kNames, word); name != std::end(kNames)) return name - kNames;
  int number = 0;
  const bool is_number =
      word.size() <= 3 && std::from_chars(word.begin(), word.end(), number).ptr == word.end();
  return is_number ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<std::string> SubjectAskedIn(const std::string& sentence) {
  for (const char* opening :
       {"what is my", "who is my", "what was my", "remember my", "know my", "what my"}) {
    std::optional<std::string> subject = WordsAfter(sentence, opening);
    if (!subject) continue;
    for (std::string_view ending : {" again", " is"}) {
      if (subject->ends_with(ending)) subject->erase(subject->size() - ending.size());
    }
    if (IsShort(*subject) && subject->find(" is ") == std::string::npos) return subject;
  }
  return std::nullopt;
}

std::optional<Fact> FactStatedIn(const std::string& sentence) {
  const std::optional<std::string> rest = WordsAfter(sentence, "my");
  const size_t verb = rest ? rest->find(" is ") : std::string::npos;
  if (verb == std::string::npos || SubjectAskedIn(sentence)) return std::nullopt;
  Fact fact{rest->substr(0, verb), rest->substr(verb + std::string_view(" is ").size())};
  if (!IsShort(fact.subject) || !IsShort(fact.value)) return std::nullopt;
  return fact;
}

std::optional<Fact> SumAskedIn(const std::string& sentence) {
  const std::vector<std::string> words = SplitWords(sentence);
  if (std::ranges::count_if(words, [](const std::string& word) { return NumberOf(word).has_value(); }) != 2) {
    return std::nullopt;
  }
  for (size_t at = 1; at + 1 < words.size(); ++at) {
    const std::optional<int> left = NumberOf(words[at - 1]), right = NumberOf(words[at + 1]);
    if (!left || !right) continue;
    const std::string sum = words[at - 1] + ' ' + words[at] + ' ' + words[at + 1];
    if (words[at] == "plus" || words[at] == "add") return Fact{sum, std::to_string(*left + *right)};
    if (words[at] == "minus") return Fact{sum, std::to_string(*left - *right)};
    if (words[at] == "times") return Fact{sum, std::to_string(*left * *right)};
  }
  return std::nullopt;
}

}  // namespace standins
