#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standins {

// The dinosaur's lines in one language.
struct Script {
  using Lines = std::vector<std::string>;
  struct Rule {
    std::vector<std::string>
        phrases;                     // Normalised. Any one of them fires the rule; with none, anything does.
    std::vector<std::string> after;  // If there are any, the dinosaur's last line must hold one of them.
    Lines lines;                     // "{value}" stands for what the child said after the phrase.
  };

  // From assets/standins/chat/, by the language's English name. A language without a file gets English.
  static const Script& For(const std::string& language);

  // Tried before anything else: a child who is hurt, or is giving personal details away.
  std::vector<Rule> careful_rules;
  std::vector<Rule> rules;
  // Tried next: openings such as "do you like", which any rule about the subject itself should beat.
  std::vector<Rule> vague_rules;
  // Tried last: they take words that mean nothing else as the answer to a question of the dinosaur's.
  std::vector<Rule> answer_rules;
  // Asks for more of what the dinosaur last said. Normalised.
  std::vector<std::string> encores;
  Lines fallback;
  // For a sum. They hold "{subject}" and "{value}".
  Lines reckoned;
  // For a fact just told, one asked for and known, and one unknown. They hold "{subject}" and "{value}".
  Lines noted, recalled, unknown;
  // For a name just given: the child's own, and a pet's or a toy's. They hold "{value}", and the second
  // "{subject}" for the thing named.
  Lines greeted, named;
};

// The rule that fits a sentence best, and the words that follow its phrase there.
struct RuleMatch {
  const Script::Rule* rule;
  std::string rest;
};

// A rule that follows on from `last_line` beats one that does not; then the longest phrase wins. Both texts
// are normalised.
std::optional<RuleMatch> Match(const std::vector<Script::Rule>& rules, const std::string& sentence,
                               const std::string& last_line = "");

}  // namespace standins
