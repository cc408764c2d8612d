#pragma once

#include <vector>

#include "minigames/puzzles/memory/extensions.h"
#include "platform/math/math.h"

namespace minigames::GameMemory {

// The rules of the decks: how they grow, what they hold, and what clearing one is worth.
struct Deck {
  static constexpr int kMostPairs = 7;
  static constexpr int kDecksOfEachSize = 3;

  // Becomes the next deck, with fresh steps, drawing on so many front pictures.
  void Next(int picture_count, const ByteSource& next_byte);

  int CoinsForClearing() const { return pairCount / 2 + 1; }
  int ScoreForClearing() const { return (maxstep - step + 1) * (10 * pairCount + 1); }

  // The column and the row, from the bottom left, of a card by its place in `pair_of_card`.
  platform::Vec2 SlotOf(int card) const;

  int pairCount = 2;
  int level_add = 0;  // decks dealt at this size
  int step = 0, maxstep = 0;
  std::vector<int> chosenCardsFront;  // the picture of each pair
  std::vector<int> pair_of_card;
};

}  // namespace minigames::GameMemory
