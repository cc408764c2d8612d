/*
 * Compares a score with the saved record and overwrites it when beaten.
 */
#include "minigames/common/best_score.h"

#include "platform/device/preferences.h"

namespace minigames {

int BestScore::Value() const { return platform::Prefs().GetInt(key_); }

bool BestScore::Submit(int score) const {
  // A second 500 is a record only under Ties::kWin.
  const bool is_record = ties_ == Ties::kWin ? score >= Value() : score > Value();
  if (is_record) platform::Prefs().SetInt(key_, score);
  return is_record;
}

}  // namespace minigames
