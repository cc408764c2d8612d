/*
 * Chooses the app's language and keeps its code in the preferences. At a check, a saved code found
 * in LanguageList is applied through Adopt; otherwise the entry nearest to the translation
 * service's language is recorded. A selection by index is applied and then announced through
 * selected. Enabling the screen turns on the current language's toggle after a short delay.
 */
#include "app/screens/hub/ui_language.h"

#include <cctype>

#include "app/services/ads/ads.h"
#include "app/services/player_prefs_key.h"
#include "platform/device/preferences.h"
#include "platform/device/translations.h"

namespace app {

using namespace platform;

namespace {

constexpr char kLanguageKey[] = "Game_LanguageCode";
constexpr std::string_view kChinese = "zh-cn";
constexpr int kChineseSentenceLength = 12, kSentenceLength = 25;
constexpr float kToggleDelaySeconds = 0.2f;

void Record(const UILanguage::Entry& language) {
  PlayerPrefsKey& prefs = PlayerPrefsKey::Current();
  prefs.LanguageCode = language.code;
  prefs.Language = language.name;
  prefs.SentenceLength = language.code == kChinese ? kChineseSentenceLength : kSentenceLength;
  Prefs().SetString(kLanguageKey, prefs.LanguageCode);
}

// Record keeps the list's code, zh-cn, while the translations are given zh.
void Adopt(const UILanguage::Entry& language) {
  Record(language);
  Service<Translations>().SetLanguage(std::string(language.code == kChinese ? "zh" : language.code));
}

// Lowercases the code and takes the first entry where either code begins with the other: en-GB
// finds en, and zh finds zh-cn. With no match, as for sv, the list's first entry, English, is
// used.
const UILanguage::Entry& NearestTo(std::string code) {
  for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  for (const UILanguage::Entry& language : UILanguage::LanguageList) {
    if (language.code.starts_with(code) || code.starts_with(language.code)) return language;
  }
  return UILanguage::LanguageList.front();
}

}  // namespace

const std::array<UILanguage::Entry, 16> UILanguage::LanguageList = {{
    {"en", "English", "English"},
    {"es", "Spanish", "Español"},
    {"fr", "French", "Français"},
    {"de", "German", "Deutsch"},
    {"it", "Italian", "Italiano"},
    {"pt", "Portuguese", "Português"},
    {"pl", "Polish", "Polski"},
    {"tr", "Turkish", "Türkçe"},
    {"ru", "Russian", "Русский"},
    {"nl", "Dutch", "Nederlands"},
    {"cs", "Czech", "Čeština"},
    {"ar", "Arabic", "العربية"},
    {"zh-cn", "Chinese", "中文"},
    {"ja", "Japanese", "日本語"},
    {"hu", "Hungarian", "Magyar"},
    {"ko", "Korean", "한국어"},
}};

void UILanguage::CheckLanguageSupported() {
  const auto saved = std::ranges::find(LanguageList, Prefs().GetString(kLanguageKey), &Entry::code);
  if (saved != LanguageList.end()) return Adopt(*saved);
  // Recording also saves the code, so the next check finds it and takes the branch above.
  Record(NearestTo(Service<Translations>().Language()));
}

void UILanguage::SelectLanguage(int languageIndex) {
  if (languageIndex < 0 || languageIndex >= std::ssize(LanguageList)) return;
  Adopt(LanguageList[languageIndex]);
  selected.Raise();
}

void UILanguage::UpdateTogglesState() {
  for (Toggle* toggle : LanguageToggle) {
    // Matching is by name, so a toggle's object must carry the recorded language name exactly.
    if (toggle->object().Name() == PlayerPrefsKey::Current().Language) return toggle->SetOn(true);
  }
}

void UILanguage::OnEnable() {
  SwapBannerForNativeAd(AdRect);
  After("UpdateTogglesState", kToggleDelaySeconds, [this] { UpdateTogglesState(); });
}

void UILanguage::OnDisable() { SwapNativeAdForBanner(AdRect); }

}  // namespace app
