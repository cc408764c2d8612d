/*
 * Checks the memory game's dealing and its shuffle. Both draw from a byte source passed in, so the
 * tests can use a generated stream or a scripted one.
 */
#include "minigames/puzzles/memory/deck.h"

#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "platform/math/random.h"

namespace minigames::GameMemory {
namespace {

ByteSource SeededBytes() {
  return [random = platform::Random()]() mutable { return uint8_t(random.Bits()); };
}

TEST(Deck, GrowsEveryThirdDealUpToSevenDistinctPairs) {
  const ByteSource bytes = SeededBytes();
  Deck deck;
  for (int dealt = 0; dealt < 20; ++dealt) {
    deck.Next(7, bytes);
    // Deals 0 to 2 have two pairs, deal 3 has three, and from deal 15 on the count stays at seven.
    const int pairs = std::min(2 + dealt / 3, 7);
    EXPECT_EQ(deck.step, 2 * pairs);
    EXPECT_EQ(std::ssize(std::set(deck.chosenCardsFront.begin(), deck.chosenCardsFront.end())), pairs);
    for (int pair = 0; pair < pairs; ++pair) EXPECT_EQ(std::ranges::count(deck.pair_of_card, pair), 2);
  }
  EXPECT_EQ(deck.SlotOf(13), platform::Vec2(4, 1));
}

TEST(Shuffle, RejectsBiasedBytesAndCopesWithLongLists) {
  // Taken from the back: 255, 252, then 4. Since 42 * 6 = 252, bytes from 252 up would favour low
  // results and are drawn again.
  std::vector<uint8_t> script = {4, 252, 255};
  EXPECT_EQ(Extensions::DrawBelow(6,
                                  [&] {
                                    const uint8_t byte = script.back();
                                    script.pop_back();
                                    return byte;
                                  }),
            4u);

  std::vector<int> sorted(1000);
  std::iota(sorted.begin(), sorted.end(), 0);
  std::vector<int> list = sorted;
  Extensions::Shuffle(list, SeededBytes());
  EXPECT_TRUE(std::ranges::is_permutation(list, sorted));
  // One byte cannot index 1000 items; the tail must hold values from both parts of the list.
  EXPECT_GT(*std::max_element(list.end() - 20, list.end()), 300);
  EXPECT_LT(*std::min_element(list.end() - 20, list.end()), 300);
}

}  // namespace
}  // namespace minigames::GameMemory
