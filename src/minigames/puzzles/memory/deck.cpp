/*
 * Turns a deck into the next one and lays its cards out in a grid.
 */
#include "minigames/puzzles/memory/deck.h"

#include <numeric>

namespace minigames::GameMemory {

void Deck::Next(int picture_count, const ByteSource& next_byte) {
  if (level_add >= kDecksOfEachSize) {
    level_add = 0;
    pairCount = std::min(pairCount + 1, kMostPairs);
  }
  ++level_add;
  step = maxstep = 2 * pairCount;

  chosenCardsFront.resize(picture_count);
  std::iota(chosenCardsFront.begin(), chosenCardsFront.end(), 0);
  Extensions::Shuffle(chosenCardsFront, next_byte);
  // Needs at least pairCount pictures, since growing the list here would add zeros and so repeat
  // picture 0.
  chosenCardsFront.resize(pairCount);

  pair_of_card.clear();
  for (int card = 0; card < 2 * pairCount; ++card) pair_of_card.push_back(card / 2);
  Extensions::Shuffle(pair_of_card, next_byte);
}

platform::Vec2 Deck::SlotOf(int card) const {
  // Rounded down: 14 cards make 3 rows, and card 13 lies in column 4, row 1.
  const int rows = static_cast<int>(std::sqrt(2 * pairCount));
  return platform::Vec2(card / rows, card % rows);
}

}  // namespace minigames::GameMemory
