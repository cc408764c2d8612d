#pragma once

#include <string>
#include <vector>

namespace standins {

// The dinosaur's lines in one language.
struct Script {
  using Lines = std::vector<std::string>;
  struct Rule {
    std::vector<std::string> phrases;  // normalised; any one of them fires the rule
    Lines lines;
  };

  // From assets/standins/chat/, by the language's English name. A language without a file gets English.
  static const Script& For(const std::string& language);

  // Tried before anything else: a child who is hurt, or is giving personal details away.
  std::vector<Rule> careful_rules;
  std::vector<Rule> rules;
  Lines fallback;
  // For a fact just told, one asked for and known, and one unknown. They hold "{subject}" and "{value}".
  Lines noted, recalled, unknown;
};

// The lines of the rule with the longest phrase that occurs in the normalised sentence, or null.
const Script::Lines* Match(const std::vector<Script::Rule>& rules, const std::string& sentence);

}  // namespace standins
