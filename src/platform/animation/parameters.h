#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The named values by which game code steers an animator. A parameter needs no declaring and starts at 0.
// Each is one number that reads as any of the kinds: a trigger is a bool that its transition clears.
class Parameters {
 public:
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

  // Stays set until a transition takes it. The state changes in the animation step, never in this call.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

 private:
  struct Entry {
    std::string name;
    float value;
  };
  std::vector<Entry> entries_;  // a handful, so a scan beats a hash
};

}  // namespace platform
