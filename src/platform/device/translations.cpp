/*
 * Turns terms into texts of the current language. Translate asks Lookup for a term's texts, and
 * the first Lookup reads the files, so nothing is loaded until a text is wanted. The language is
 * chosen per call, so SetLanguage need not read anything again, but texts fetched earlier stay as
 * they were and have to be fetched anew on language_changed.
 */
#include "platform/device/translations.h"

#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"

namespace platform {

void Translations::SetLanguage(std::string code) {
  if (code == language_) return;
  language_ = std::move(code);
  language_changed.Raise();
}

const Translations::Texts* Translations::Lookup(std::string_view term) {
  // The flag is set before reading, so a damaged file is logged once and not tried again.
  if (!std::exchange(loaded_, true)) {
    for (const std::string& path : ListFiles(AssetPath("translations"))) {
      try {
        // merge keeps entries already present: a term in two files has the texts of the file
        // listed first.
        terms_.merge(nlohmann::json::parse(ReadFile(path).value_or("")).get<decltype(terms_)>());
      } catch (const nlohmann::json::exception& error) {
        LogError("The translations in {} are damaged: {}", path, error.what());
      }
    }
  }
  const auto found = terms_.find(term);
  return found == terms_.end() ? nullptr : &found->second;
}

std::string Translations::Translate(std::string_view term) {
  if (const Texts* texts = Lookup(term)) {
    const std::string_view code = language_;
    // "pt-BR" tries "pt-BR", "pt" and "en". Without a hyphen, find gives npos and the whole code
    // is simply tried twice.
    for (const std::string_view candidate : {code, code.substr(0, code.find('-')), std::string_view("en")}) {
      if (const auto text = texts->find(candidate); text != texts->end()) return text->second;
    }
  }
  return std::string(term);
}

std::string Translations::DeviceLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    // "de_DE.UTF-8" is cut to "de_DE" and then becomes "de-DE".
    std::string code(value, std::strcspn(value, ".@"));
    std::ranges::replace(code, '_', '-');
    return code.empty() || code == "C" || code == "POSIX" ? "en" : code;
  }
  return "en";
}

std::string Translate(std::string_view term) { return Service<Translations>().Translate(term); }

}  // namespace platform
