#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace minigames::GameDrawLine {

// One puzzle. Cells count row by row from the top left.
struct Level {
  struct Dot {
    int index = 0;
  };

  struct DotsPair {
    Dot firstDot, secondDot;
    // Cells from the first dot to the second that no other pair's route uses; for hints.
    std::vector<int> route;
    platform::TextureRef sprite, connectSprite;

    // The board colours pairs from its own palette and reads none of these.
    bool showPair = true;
    bool applyColorOnSprite = true;
    platform::Color color{1, 0, 0, 1};
    platform::Color lineColor;
  };

  std::vector<DotsPair> dotsPairs;
  bool showPairsNumber = true;
  bool showLevel = false;
};

}  // namespace minigames::GameDrawLine
