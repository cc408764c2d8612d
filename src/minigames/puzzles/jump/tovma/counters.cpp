/*
 * Adds up the score and announces each addition; HighscoreUpdated follows ScoreUpdated only when
 * best_ accepts a new best.
 */
#include "minigames/puzzles/jump/tovma/counters.h"

namespace minigames::Tovma {

void ScoreManager::Reset() {
  score_ = 0;
  has_new_best_ = false;
}

void ScoreManager::AddScore(int amount) {
  score_ += amount;
  ScoreUpdated.Raise(score_);
  if (!best_.Submit(score_)) return;
  has_new_best_ = true;
  HighscoreUpdated.Raise(score_);
}

}  // namespace minigames::Tovma
