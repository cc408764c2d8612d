#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Says, in one line for the user, what is wrong with a setting.
class SettingError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The service that holds what the user configured for this launch. Every key is declared in
// assets/settings.json, as {"default": text} with, optionally, "choices": [texts] or "url": true.
class Settings {
 public:
  // Starts with the defaults.
  Settings();

  // These throw SettingError for an unknown key or a bad value, naming the key; the caller names the source.
  const std::string& Get(std::string_view key) const;
  bool IsOn(std::string_view key) const { return Get(key) == "on"; }
  void Set(std::string_view key, std::string value);
  // Applies "key=value".
  void Assign(std::string_view assignment);
  // Applies a JSON object of keys and texts. A missing file changes nothing; an error begins with the path.
  void ApplyFile(const std::string& path);

 private:
  struct Setting {
    std::string value;
    std::vector<std::string> choices;
    bool is_url = false;
  };

  std::map<std::string, Setting, std::less<>> settings_;
};

}  // namespace platform
