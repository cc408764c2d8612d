#pragma once

#include "minigames/common/coin_purse.h"
#include "platform/core.h"
#include "platform/ui/label.h"

namespace minigames::WhackMole {

// The counters of one game, beside the label that shows the score.
class ScoreManager : public platform::Component {
 public:
  int score = 0;
  CoinPurse coin;

 private:
  void OnFrame() override { object().Get<platform::Label>()->SetText(fmt::format("Score: {}", score)); }
};

}  // namespace minigames::WhackMole
