/*
 * Reads the chat scripts of all languages from JSON and picks the rule that answers a sentence.
 * Script::For reads them at its first call and keeps them for the life of the program, so the
 * pointers in a RuleMatch to their rules stay good. Phrases to hear are normalised while reading,
 * so sentences given to Match should be normalised too.
 */
#include "standins/chat/script.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "standins/chat/words.h"

namespace standins {
namespace {

using nlohmann::json;

constexpr char kDefaultLanguage[] = "English";

std::vector<std::string> ReadPhrases(const json& parent, const char* key) {
  auto phrases = parent.value(key, std::vector<std::string>());
  for (std::string& phrase : phrases) phrase = Normalise(phrase);
  return phrases;
}

// In place of lines of its own, a rule can say "as": it then answers as an earlier rule would to that text.
std::vector<Script::Rule> ReadRules(const json& part, const char* key) {
  std::vector<Script::Rule> rules;
  for (const json& rule : part.value(key, json::array())) {
    // Sees only the rules already read from the same list, so a rule must stand after the one it
    // refers to. The text of "as" is not normalised here.
    const auto model = rule.contains("as") ? Match(rules, rule["as"]) : std::nullopt;
    // The match points into `rules`, which push_back may move, so the lines are copied into the
    // new rule first. With neither a match nor "say", `at` throws and ReadScripts logs it.
    rules.push_back({ReadPhrases(rule, "hear"), ReadPhrases(rule, "after"),
                     model ? model->rule->lines : rule.at("say").get<Script::Lines>()});
  }
  return rules;
}

Script ReadScript(const json& part) {
  const auto lines = [&](const char* key) { return part.value(key, Script::Lines()); };
  return {.careful_rules = ReadRules(part, "careful_rules"),
          .rules = ReadRules(part, "rules"),
          .vague_rules = ReadRules(part, "vague_rules"),
          .answer_rules = ReadRules(part, "answer_rules"),
          .encores = ReadPhrases(part, "encores"),
          .fallback = lines("fallback"),
          .reckoned = lines("reckoned"),
          .noted = lines("noted"),
          .recalled = lines("recalled"),
          .unknown = lines("unknown"),
          .greeted = lines("greeted"),
          .named = lines("named")};
}

std::map<std::string, Script> ReadScripts() {
  // The default language is there from the start, so For finds it even if no file can be read.
  std::map<std::string, Script> scripts{{kDefaultLanguage, {}}};
  for (const char* name : {"standins/chat/english.json", "standins/chat/other_languages.json"}) {
    try {
      const json file = json::parse(platform::ReadAsset(name).value_or(""));
      // A language in the second file replaces the same one from the first as a whole. If a part
      // is faulty, the languages read before it remain.
      for (const auto& [language, part] : file.items()) scripts[language] = ReadScript(part);
    } catch (const json::exception& error) {
      platform::LogError("{} cannot be read: {}", name, error.what());
    }
  }
  return scripts;
}

// What follows the phrase, if it occurs.
std::optional<std::string> Following(const std::string& phrase, const std::string& sentence) {
  if (std::ranges::all_of(phrase, [](unsigned char byte) { return byte < 0x80; })) {
    return WordsAfter(sentence, phrase);
  }
  // Other scripts have punctuation of their own, and some put no blanks between words.
  const size_t at = sentence.find(phrase);
  // In UTF-8 no character begins inside another, so the cut falls between characters. Blanks or
  // punctuation after the phrase are kept.
  return at == std::string::npos ? std::nullopt : std::optional(sentence.substr(at + phrase.size()));
}

}  // namespace

const Script& Script::For(const std::string& language) {
  static const std::map<std::string, Script> scripts = ReadScripts();
  // An unknown language gets the English script.
  return scripts.at(scripts.contains(language) ? language : kDefaultLanguage);
}

std::optional<RuleMatch> Match(const std::vector<Script::Rule>& rules, const std::string& sentence,
                               const std::string& last_line) {
  std::optional<RuleMatch> best;
  std::pair<bool, size_t> best_rank;
  const auto offer = [&](const Script::Rule& rule, size_t length, const std::optional<std::string>& rest) {
    // A rule that depends on the last line beats any that does not; after that the longer phrase
    // wins, in bytes. So (true, 3) beats (false, 20), and on a tie the earlier rule stays.
    const std::pair rank(!rule.after.empty(), length);
    if (!rest || (best && rank <= best_rank)) return;
    best = {&rule, *rest};
    best_rank = rank;
  };
  const auto was_said = [&](const std::string& phrase) { return Following(phrase, last_line).has_value(); };
  for (const Script::Rule& rule : rules) {
    // One of the `after` phrases in the last line is enough.
    if (!rule.after.empty() && std::ranges::none_of(rule.after, was_said)) continue;
    // A rule without phrases fits every sentence, but with length 0 it gives way to any phrase
    // heard by a rule of its kind. The whole sentence is then its rest.
    if (rule.phrases.empty()) offer(rule, 0, sentence);
    for (const std::string& phrase : rule.phrases) offer(rule, phrase.size(), Following(phrase, sentence));
  }
  return best;
}

}  // namespace standins
