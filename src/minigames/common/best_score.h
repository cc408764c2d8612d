#pragma once

#include <string>

namespace minigames {

// A record that is kept in the preferences.
class BestScore {
 public:
  enum class Ties { kLose, kWin };

  explicit BestScore(std::string key, Ties ties = Ties::kLose) : key_(std::move(key)), ties_(ties) {}

  // What is saved; 0 at first.
  int Value() const;
  // Saves `score` if it is a record, and says whether it was.
  bool Submit(int score) const;

 private:
  std::string key_;
  Ties ties_;
};

}  // namespace minigames
