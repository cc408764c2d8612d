#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/engine.h"

namespace platform {

// The service that keeps small values between launches, in "preferences.json" in the data folder.
// Changes reach the disk by themselves within a second, and when the engine ends.
class Preferences : public System {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // A damaged file is set aside. A number beyond what an int or a float holds is left out, with a log line.
  Preferences();
  ~Preferences() override;

  // A key that is missing, or holds another type, gives `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  bool Has(std::string_view key) const { return values_.contains(key); }
  const Values& All() const { return values_; }

  void SetInt(std::string key, int value) { Set(std::move(key), value); }
  void SetFloat(std::string key, float value) { Set(std::move(key), value); }
  // Any bytes at all.
  void SetString(std::string key, std::string value) { Set(std::move(key), std::move(value)); }
  void Remove(std::string_view key);

  // Writes pending changes now.
  void Flush();

  void EndFrame() override;

 private:
  void Set(std::string key, Value value);

  std::string path_;
  Values values_;
  bool unsaved_ = false;
  float seconds_to_save_ = 0;
};

inline Preferences& Prefs() { return Service<Preferences>(); }

}  // namespace platform
