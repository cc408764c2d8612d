#include "standins/chat/scripted_chat.h"

#include <gmock/gmock.h>

namespace standins {
namespace {

using testing::ContainsRegex;

// The dinosaur's answers to the lines, said one after the other.
std::vector<std::string> Talk(const std::vector<std::string>& lines,
                              const std::string& language = "English") {
  std::vector<ChatMessage> messages{{"system", "All your responses must be in language " + language + ". "}};
  std::vector<std::string> answers;
  for (const std::string& line : lines) {
    messages.push_back({"user", line});
    answers.push_back(ScriptedReply(messages));
    messages.push_back({"assistant", answers.back()});
  }
  return answers;
}

TEST(ScriptedChatTest, SendsAChildInTroubleToAGrownUp) {
  for (const char* line :
       {"my tummy hurts", "My dog is dead.", "my mommy is mad at me", "hello, I fell over"}) {
    EXPECT_THAT(Talk({line}).back(), ContainsRegex("grown-up you")) << line;
  }
  EXPECT_THAT(Talk({"Hallo, mein Bauch tut weh"}, "German").back(), ContainsRegex("Erwachsenen"));
}

TEST(ScriptedChatTest, AnswersTheSubjectAndFollowsOnFromItsLastLine) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"do you like pigs?"}, "Oink"},
      {{"I like my wellies"}, "your wellies"},
      {{"my cat is on my bed"}, "on your bed"},
      {{"what is twelve minus 5?"}, " 7[.!]"},
      {{"what can you do", "yes please"}, "^(What|Why|Where|How).*\\?.*!"},
      {{"knock knock", "boo"}, "^Boo who"},
      {{"knock knock", "boo", "don't cry, it's a joke"}, "Ha ha"},
      {{"ask me a riddle", "a pig"}, "Good thinking"},
  };
  for (const auto& [lines, expected] : cases) EXPECT_THAT(Talk(lines).back(), ContainsRegex(expected));
}

TEST(ScriptedChatTest, AnEncoreIsAnotherLineOfTheSameKind) {
  const std::vector<std::string> encores = Talk({"sing", "again!", "one more"});
  EXPECT_THAT(encores, testing::UnorderedElementsAreArray(Talk({"sing", "sing", "sing"})));
  EXPECT_NE(encores[0], encores[1]);
}

}  // namespace
}  // namespace standins
