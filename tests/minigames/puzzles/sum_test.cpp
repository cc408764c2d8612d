/*
 * Makes thousands of random sums per level, reads each written question back and works it out
 * independently, then checks that one button alone holds the result. A second test covers the
 * decoding of Unicode escapes.
 */
#include "minigames/puzzles/math/sum.h"

#include <set>

#include <gtest/gtest.h>

#include "minigames/puzzles/math/text_unicode.h"

namespace minigames::GameMath {
namespace {

TEST(Sums, ExactlyTheTrueButtonSolvesTheWrittenQuestion) {
  platform::Random random;
  for (int level = 1; level <= 6; ++level) {
    std::set<std::string> signs;
    std::set<int> buttons;
    for (int i = 0; i < 2000; ++i) {
      const Sum sum = MakeSum(level, random);
      int a = 0, b = 0;
      char written[8] = {};
      // The sign is read as a run of non-digits because × takes more than one byte in UTF-8.
      ASSERT_EQ(std::sscanf(sum.Text().c_str(), "%d%7[^0-9]%d", &a, written, &b), 3);
      const std::string sign = written;
      // Division is done in floating point, so a quotient with a remainder matches no whole
      // answer.
      const double right = sign == "+" ? a + b : sign == "-" ? a - b : sign == "×" ? a * b : 1.0 * a / b;
      ASSERT_EQ(sum.answers[sum.trueID], right) << sum.Text();
      ASSERT_EQ(std::ranges::count(sum.answers, right), 1) << sum.Text();
      ASSERT_GE(right, 0);
      ASSERT_TRUE(level > 1 || (a <= 9 && b <= 9));
      signs.insert(sign);
      buttons.insert(sum.trueID);
    }
    EXPECT_EQ(signs.size(), level == 1 ? 1u : 4u);
    EXPECT_EQ(buttons.size(), 4u);
  }
}

TEST(TextUnicode, DecodesHexadecimalEscapesOnly) {
  // Escapes with a wrong digit, a minus sign or too few digits stay as written.
  EXPECT_EQ(TextUnicode::Decode(R"(a\u00e9\uF026 \uzzzz \u12G4 \u-123 \u41)"),
            "aé\uF026"
            R"( \uzzzz \u12G4 \u-123 \u41)");
}

}  // namespace
}  // namespace minigames::GameMath
