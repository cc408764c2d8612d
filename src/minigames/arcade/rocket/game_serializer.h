#pragma once

#include <optional>
#include <string>
#include <vector>

namespace minigames::rocket {

struct Score {
  float amount = 0;
};

struct EconomyData {
  float FM = 0;  // the wallet
  float PM = 0;
  float Energy = 0;
};

struct InventoryEntry {
  std::string name;
  float amount = 0;
};

// Keeps records as XML documents in the preferences. T is Score, EconomyData, or a vector of InventoryEntry
// or of strings.
class GameSerializer {
 public:
  template <class T>
  static void SaveElement(const T& element, const std::string& name);
  // None when nothing is saved. A damaged record is logged, and counts as absent.
  template <class T>
  static std::optional<T> GetElement(const std::string& name);

  static void SaveString(const std::string& key, std::string value);
  // Empty when nothing is saved.
  static std::string GetString(const std::string& key);
};

// The key of the rocket's best height.
inline constexpr char kBestHeightKey[] = "lastScore";

// The amount of the Score under `key`; 0 without one.
float SavedAmount(const std::string& key);
// Saves the greater of `amount` and the Score under `key`, and returns it.
float KeepBest(const std::string& key, float amount);

}  // namespace minigames::rocket
