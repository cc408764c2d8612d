#include "standins/chat/facts.h"

#include <algorithm>
#include <string_view>

namespace standins {
namespace {

constexpr int kMostWords = 4;

// What follows the first `phrase`, taken as whole words.
std::optional<std::string> After(const std::string& sentence, const std::string& phrase) {
  const size_t at = (' ' + sentence).find(' ' + phrase + ' ');
  if (at == std::string::npos) return std::nullopt;
  return sentence.substr(at + phrase.size() + 1);
}

bool IsShort(const std::string& words) {
  return !words.empty() && std::ranges::count(words, ' ') < kMostWords;
}

}  // namespace

std::optional<std::string> SubjectAskedIn(const std::string& sentence) {
  for (const char* opening :
       {"what is my", "who is my", "what was my", "remember my", "know my", "what my"}) {
    std::optional<std::string> subject = After(sentence, opening);
    if (!subject) continue;
    for (std::string_view ending : {" again", " is"}) {
      if (subject->ends_with(ending)) subject->erase(subject->size() - ending.size());
    }
    if (IsShort(*subject) && subject->find(" is ") == std::string::npos) return subject;
  }
  return std::nullopt;
}

std::optional<Fact> FactStatedIn(const std::string& sentence) {
  const std::optional<std::string> rest = After(sentence, "my");
  const size_t verb = rest ? rest->find(" is ") : std::string::npos;
  if (verb == std::string::npos || SubjectAskedIn(sentence)) return std::nullopt;
  Fact fact{rest->substr(0, verb), rest->substr(verb + std::string_view(" is ").size())};
  if (!IsShort(fact.subject) || !IsShort(fact.value)) return std::nullopt;
  return fact;
}

}  // namespace standins
