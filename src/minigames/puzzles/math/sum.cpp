/*
 * Makes the quiz's sums and sets the score that passes each level. MakeSum picks an operation,
 * whose maker supplies the numbers and the answers, then shuffles the answers and finds the right
 * one again by its value. That search needs every wrong answer to differ from the right one, which
 * the makers see to.
 */
#include "minigames/puzzles/math/sum.h"

#include <fmt/core.h>

namespace minigames::GameMath {
namespace {

using platform::Random;

int From(int low, int high, Random& random) { return random.Range(low, high + 1); }

// Each maker is given the level's first number, and lists the right answer first.

Sum Addition(int level, int a, Random& random) {
  const int b = From(1, 5 * level + 4, random);
  const int right = a + b;
  // The difference equals the sum only when a is 0, and is then replaced by the double. 0+1 lists
  // 1, 2, 3, 0: the mistake is already 2, so right + 1 gives way to 3.
  const int mistake = b - a == right ? 2 * right : std::abs(a - b);
  return {Operation::kAdd, a, b, {right, mistake, mistake == right + 1 ? right + 2 : right + 1, right - 1}};
}

Sum Subtraction(int, int a, Random& random) {
  // Level 1 only adds, so a is at least 5 here and the range is never empty.
  const int c = From(1, a, random);
  return {Operation::kSubtract, a, c, {a - c, a - c + 1, a - c - 1, a + c}};
}

Sum Multiplication(int level, int a, Random& random) {
  const int d = From(1, 2 * level, random);
  return {Operation::kMultiply, a, d, {a * d, a * d + d, a * d - 1, a * d + 1}};
}

Sum Division(int level, int, Random& random) {
  const int b = From(1, 2 * level, random);
  const int g = From(1, 2 * level, random);
  const int e = b * g;
  // For 4÷2, e - g would be the right 2, so 6 stands in. Dividing by 1 makes e * g right, so 2 * b
  // does.
  return {Operation::kDivide, e, g, {b, e - g == b ? e + g : e - g, b + 1, e * g == b ? 2 * b : e * g}};
}

// In the order of Operation, whose value Text uses as the index.
constexpr struct {
  const char* sign;
  Sum (*make)(int level, int a, Random& random);
} kOperations[] = {{"+", Addition}, {"-", Subtraction}, {"×", Multiplication}, {"÷", Division}};

}  // namespace

std::string Sum::Text() const {
  return fmt::format("{}{}{}", first, kOperations[static_cast<int>(operation)].sign, second);
}

Sum MakeSum(int level, Random& random) {
  const auto make = (level == 1 ? kOperations[0] : random.Pick(kOperations)).make;
  Sum sum = make(level, From(5 * level - 5, 5 * level + 4, random), random);
  const int right = sum.answers[0];
  random.Shuffle(sum.answers);
  sum.trueID = static_cast<int>(std::ranges::find(sum.answers, right) - sum.answers.begin());
  return sum;
}

int ScoreToPass(int level) {
  constexpr int kFirstLevels[] = {50, 300, 500};
  // From level 4 on the formula takes over: level 4 is passed at 800, level 5 at 1500.
  return level <= std::ssize(kFirstLevels) ? kFirstLevels[level - 1] : level * (level - 2) * 100;
}

}  // namespace minigames::GameMath
