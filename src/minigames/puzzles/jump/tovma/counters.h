#pragma once

#include "minigames/common/best_score.h"
#include "platform/core.h"
#include "platform/scene/persistent.h"

namespace minigames::Tovma {

// The hopping game's score. A new best is saved the moment it is reached.
class ScoreManager : public platform::Persistent<ScoreManager> {
 public:
  void Reset();
  void AddScore(int amount);

  int Score() const { return score_; }
  int HighScore() const { return best_.Value(); }
  bool HasNewHighScore() const { return has_new_best_; }

  platform::Event<int> ScoreUpdated;
  platform::Event<int> HighscoreUpdated;

 private:
  void OnCreate() override { KeepFirstInstance(); }

  BestScore best_{"HIGHSCORE"};
  int score_ = 0;
  bool has_new_best_ = false;
};

// The coins of a run. They are not saved, and may go below 0.
class CoinManager : public platform::Persistent<CoinManager> {
 public:
  void Reset() { coins_ = 0; }
  void AddCoins(int amount) { CoinsUpdated.Raise(coins_ += amount); }
  void RemoveCoins(int amount) { AddCoins(-amount); }
  int Coins() const { return coins_; }

  platform::Event<int> CoinsUpdated;

 private:
  void OnCreate() override { KeepFirstInstance(); }

  int coins_ = 0;
};

}  // namespace minigames::Tovma
