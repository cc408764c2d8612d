// The short form of tests/fuzz/run.sh: seeded damage to each target's sound input.

#include <random>

#include <gtest/gtest.h>

#include "storage/fuzz/fuzz_targets.h"

namespace quorvex::test {
namespace {

TEST(DamagedInput, IsReadOrRefusedWithADocumentedError) {
  for (const FuzzTarget& target : FuzzTargets()) {
    SCOPED_TRACE(target.name);
    const Bytes sound = target.seed();
    EXPECT_TRUE(target.run(sound));

    std::mt19937 random(3);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
      Bytes input = sound;
      for (int i = 0; i < 3; ++i) input[random() % input.size()] = random() % 2 ? random() : random() % 3;
      if (round % 10 == 0) input.resize(random() % input.size());
      refused += !target.run(input);
    }
    EXPECT_GT(refused, 0);
  }
}

}  // namespace
}  // namespace quorvex::test
