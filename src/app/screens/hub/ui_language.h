#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/ui/toggle.h"
#include "platform/ui/widget.h"

namespace app {

// The app's languages, and the panel that chooses one. A native ad stands in for the banner while it is open.
class UILanguage : public platform::Component {
 public:
  struct Entry {
    std::string_view code;
    std::string_view name;  // In English.
    std::string_view own_name;
  };
  static const std::array<Entry, 16> LanguageList;

  // Takes up the saved language or, the first time, saves the one that is nearest to the device's.
  static void CheckLanguageSupported();
  // An index outside the list is ignored.
  void SelectLanguage(int languageIndex);
  void UpdateTogglesState();

  platform::Event<> selected;

  std::vector<platform::Handle<platform::Toggle>> LanguageToggle;  // Their objects have the English names.
  platform::Handle<platform::Widget> AdRect;                       // Optional.

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace app
