#pragma once

#include <array>
#include <string>

#include "platform/math/random.h"

namespace minigames::GameMath {

inline constexpr int kAnswerCount = 4;

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

struct Sum {
  Operation operation = Operation::kAdd;
  int first = 0, second = 0;
  std::array<int, kAnswerCount> answers{};  // the wrong ones may repeat
  int trueID = 0;

  // Such as "12÷4".
  std::string Text() const;
};

// Level 1 only adds; each level has larger numbers.
Sum MakeSum(int level, platform::Random& random);

// The score at which `level` is passed.
int ScoreToPass(int level);

}  // namespace minigames::GameMath
