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

std::vector<Script::Rule> ReadRules(const json& list) {
  std::vector<Script::Rule> rules;
  for (const json& rule : list) {
    rules.push_back({rule.at("hear"), rule.at("say")});
    for (std::string& phrase : rules.back().phrases) phrase = Normalise(phrase);
  }
  return rules;
}

std::map<std::string, Script> ReadScripts() {
  std::map<std::string, Script> scripts{{kDefaultLanguage, {}}};
  for (const char* name : {"standins/chat/english.json", "standins/chat/other_languages.json"}) {
    try {
      const json file = json::parse(platform::ReadAsset(name).value_or(""));
      for (const auto& [language, part] : file.items()) {
        const auto lines = [&part = part](const char* key) { return part.value(key, Script::Lines()); };
        scripts[language] = {ReadRules(part.value("careful_rules", json::array())),
                             ReadRules(part.at("rules")),
                             lines("fallback"),
                             lines("noted"),
                             lines("recalled"),
                             lines("unknown")};
      }
    } catch (const json::exception& error) {
      platform::LogError("{} cannot be read: {}", name, error.what());
    }
  }
  return scripts;
}

bool Occurs(const std::string& phrase, const std::string& sentence) {
  // Other scripts have punctuation of their own, and some put no blanks between words.
  const bool ascii = std::ranges::all_of(phrase, [](unsigned char byte) { return byte < 0x80; });
  return (' ' + sentence + ' ').find(ascii ? ' ' + phrase + ' ' : phrase) != std::string::npos;
}

}  // namespace

const Script& Script::For(const std::string& language) {
  static const std::map<std::string, Script> scripts = ReadScripts();
  return scripts.at(scripts.contains(language) ? language : kDefaultLanguage);
}

const Script::Lines* Match(const std::vector<Script::Rule>& rules, const std::string& sentence) {
  const Script::Lines* best = nullptr;
  size_t longest = 0;
  for (const Script::Rule& rule : rules) {
    for (const std::string& phrase : rule.phrases) {
      if (phrase.size() <= longest || !Occurs(phrase, sentence)) continue;
      longest = phrase.size();
      best = &rule.lines;
    }
  }
  return best;
}

}  // namespace standins
