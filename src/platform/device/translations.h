#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/event.h"

namespace platform {

// The service that gives texts in the current language. Every assets/translations/*.json holds
// {"Term": {"en": "...", "de": "...", ...}, ...}, so each part of the app keeps a file of its own.
class Translations {
 public:
  // A code such as "en" or "zh". It starts as the device's locale.
  const std::string& Language() const { return language_; }
  void SetLanguage(std::string code);

  // In the current language ("pt-BR" falls back on "pt"), else in English, else the term itself.
  std::string Translate(std::string_view term);

  Event<> language_changed;

  // The user's locale as a code such as "zh-CN"; "en" where there is none.
  static std::string DeviceLocale();

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;
  const Texts* Lookup(std::string_view term);

  std::string language_ = DeviceLocale();
  std::map<std::string, Texts, std::less<>> terms_;
  bool loaded_ = false;
};

// Short for Service<Translations>().Translate(term).
std::string Translate(std::string_view term);

}  // namespace platform
