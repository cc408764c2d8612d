/*
 * Finds names, facts, questions and sums in a sentence by matching fixed patterns of words. The
 * functions keep no state and return nullopt when nothing fits. Names told and names asked for
 * both end up in the form "dog's name", so that a remembered fact can be found by a later
 * question. FactStatedIn relies on SubjectAskedIn to keep questions from being taken for facts.
 */
#include "standins/chat/facts.h"

#include <algorithm>
#include <charconv>
#include <ranges>
#include <set>

#include "standins/chat/words.h"

namespace standins {
namespace {

// A word up to twenty, or up to three digits.
std::optional<int> NumberOf(std::string_view word) {
  // The index is the number, so the order must stay.
  static constexpr std::string_view kNames[] = {
      "zero",     "one",     "two",     "three",     "four",     "five",     "six",
      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  if (const auto* name = std::ranges::find(kNames, word); name != std::end(kNames)) return name - kNames;
  int number = 0;
  // The whole word has to be read: "12" is a number, "12a" stops at the letter and is none.
  const bool is_number =
      word.size() <= 3 && std::from_chars(word.begin(), word.end(), number).ptr == word.end();
  return is_number ? std::optional(number) : std::nullopt;
}

constexpr std::string_view kName = "*", kThing = "#", kThingsName = "#'s";

// The ways of giving a name: "*" is the name, "#" the thing named. Where two fit at the same word, the
// earlier in the list wins.
constexpr std::string_view kNamings[] = {
    "my name is *",    "i am called *",    "i am named *",  "call me *",    "my # is called *",
    "my # is named *", "my #'s name is *", "my # called *", "my # named *", "a # called *",
    "a # named *",     "an # called *",    "an # named *",  "i am *"};

// What follows "i am" or "call me" but is no name: the child's feelings, age and doings have answers of their
// own. Numbers and words ending in "ing" are no names either.
bool CanBeName(const std::string& word) {
  static const std::set<std::string, std::less<>> kNotNames = {
      "a",      "afraid",  "again",   "all",    "also",   "an",      "angry",  "at",     "awake", "back",
      "bad",    "big",     "bored",   "brave",  "busy",   "called",  "clever", "cold",   "cool",  "cross",
      "done",   "excited", "fast",    "fine",   "from",   "funny",   "gonna",  "good",   "great", "grumpy",
      "happy",  "here",    "home",    "hot",    "hungry", "hurt",    "in",     "just",   "later", "little",
      "lonely", "lost",    "mad",     "my",     "named",  "naughty", "nice",   "not",    "now",   "ok",
      "okay",   "on",      "please",  "poorly", "ready",  "really",  "sad",    "scared", "shy",   "sick",
      "silly",  "sleepy",  "small",   "smart",  "so",     "sorry",   "still",  "strong", "sure",  "tall",
      "the",    "there",   "thirsty", "tired",  "to",     "too",     "upset",  "very",   "warm",  "with",
      "you",    "your"};
  return !kNotNames.contains(word) && !word.ends_with("ing") && !NumberOf(word);
}

// The naming, if `pattern` fits `words` at `start`.
std::optional<Naming> Fitted(std::string_view pattern, const std::vector<std::string>& words, size_t start) {
  Naming naming;
  size_t end = start;
  for (const auto piece : std::views::split(pattern, ' ')) {
    const std::string_view wanted(piece.begin(), piece.end());
    // The sentence ended too early, as "call me" does for "call me *".
    if (end == words.size()) return std::nullopt;
    const std::string& word = words[end++];
    // A placeholder whose condition fails drops to the last branch, where it is compared as a
    // plain word and so ends the attempt.
    if (wanted == kName && CanBeName(word)) {
      naming.name = word;
    } else if (wanted == kThing && word != "name") {
      naming.thing = word;
    } else if (wanted == kThingsName && word.size() > 2 && word.ends_with("'s")) {
      // Takes off the "'s", so "dog's" is kept as "dog", just as "#" would give it.
      naming.thing = word.substr(0, word.size() - 2);
    } else if (wanted != word) {
      return std::nullopt;
    }
  }
  // An "and" that joined the naming to the rest goes with it.
  const auto joins = [&](size_t index) { return index < words.size() && words[index] == "and"; };
  // Only one "and" goes, the following one first: "hello and my name is sam and bye" leaves "hello
  // and bye".
  if (joins(end)) {
    ++end;
  } else if (start > 0 && joins(start - 1)) {
    --start;
  }
  for (size_t index = 0; index < words.size(); ++index) {
    if (index < start || index >= end) naming.rest += (naming.rest.empty() ? "" : " ") + words[index];
  }
  return naming;
}

}  // namespace

Fact Naming::AsFact() const { return {thing.empty() ? "name" : thing + "'s name", name}; }

std::optional<Naming> NameToldIn(const std::string& sentence) {
  const std::vector<std::string> words = SplitWords(sentence);
  // The earliest place in the sentence counts before the order of the list: "i am sam and my dog
  // is called rex" gives sam, though "i am *" is last. The dog stays in `rest`.
  for (size_t start = 0; start < words.size(); ++start) {
    for (std::string_view pattern : kNamings) {
      if (auto naming = Fitted(pattern, words, start)) return naming;
    }
  }
  return std::nullopt;
}

std::optional<std::string> SubjectAskedIn(const std::string& sentence) {
  for (const char* opening :
       {"what is my", "who is my", "what was my", "remember my", "know my", "what my"}) {
    std::optional<std::string> subject = WordsAfter(sentence, opening);
    if (!subject) continue;
    const auto drop = [&](std::string_view ending) {
      if (!subject->ends_with(ending)) return false;
      subject->erase(subject->size() - ending.size());
      return true;
    };
    // The endings come off from the back, so their order matters. "what my dog is called again"
    // leaves "dog is called again", then "dog is called", "dog is" and "dog", which becomes "dog's
    // name".
    drop(" again");
    drop(" is");
    if (drop(" called") || drop(" named")) {
      drop(" is");
      *subject += "'s name";
    }
    // An " is " inside means a statement: "remember my name is sam" asks for nothing, so
    // FactStatedIn can still take it.
    if (IsShort(*subject) && subject->find(" is ") == std::string::npos) return subject;
  }
  return std::nullopt;
}

std::optional<Fact> FactStatedIn(const std::string& sentence) {
  const std::optional<std::string> rest = WordsAfter(sentence, "my");
  const size_t verb = rest ? rest->find(" is ") : std::string::npos;
  // Without the check for a question, "tell me what my dog is called" would state that the dog is
  // "called".
  if (verb == std::string::npos || SubjectAskedIn(sentence)) return std::nullopt;
  Fact fact{rest->substr(0, verb), rest->substr(verb + std::string_view(" is ").size())};
  if (!IsShort(fact.subject) || !IsShort(fact.value)) return std::nullopt;
  return fact;
}

std::optional<Fact> SumAskedIn(const std::string& sentence) {
  const std::vector<std::string> words = SplitWords(sentence);
  // Exactly two numbers are needed, so "two plus two plus two" gets no answer rather than that of
  // its first half.
  if (std::ranges::count_if(words, [](const std::string& word) { return NumberOf(word).has_value(); }) != 2) {
    return std::nullopt;
  }
  // Starts at the second word and stops before the last, so that both neighbours exist.
  for (size_t at = 1; at + 1 < words.size(); ++at) {
    const std::optional<int> left = NumberOf(words[at - 1]), right = NumberOf(words[at + 1]);
    if (!left || !right) continue;
    const std::string sum = words[at - 1] + ' ' + words[at] + ' ' + words[at + 1];
    if (words[at] == "plus" || words[at] == "add") return Fact{sum, std::to_string(*left + *right)};
    // Can be negative: "two minus five" gives "-3".
    if (words[at] == "minus") return Fact{sum, std::to_string(*left - *right)};
    if (words[at] == "times") return Fact{sum, std::to_string(*left * *right)};
  }
  return std::nullopt;
}

}  // namespace standins
