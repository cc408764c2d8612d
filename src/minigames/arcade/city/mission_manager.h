#pragma once

#include "platform/core.h"

namespace minigames::DestroySpace {

// The service that pays for damage.
class MissionManager {
 public:
  static constexpr int kCoins = 5;
  static constexpr platform::Vec2 Pos{-153, -140};

  void Initialize() { UIParent = platform::FindObject("CanvasMain"); }
  // Shows the pop-up "AddCoin" and credits the coins. Without that template it does neither. It pays the
  // same whatever the target's `type` and `score`.
  void AddCoin(std::string_view type, int score);

 private:
  platform::Handle<platform::Object> UIParent;
};

}  // namespace minigames::DestroySpace
