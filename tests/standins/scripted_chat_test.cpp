/*
 * Plays short conversations to ScriptedReply and matches its answers against regular expressions.
 * Talk builds the history message by message, so each reply is worked out from the language
 * instruction, the lines said so far and the replies already given. Some tests look only at the
 * last answer, where the earlier lines just set the scene; the name test checks the answer to each
 * turn.
 */
#include "standins/chat/scripted_chat.h"

#include <gmock/gmock.h>

namespace standins {
namespace {

using testing::ContainsRegex;

// The dinosaur's answers to the lines, said one after the other.
std::vector<std::string> Talk(const std::vector<std::string>& lines,
                              const std::string& language = "English") {
  // The language reaches ScriptedReply only inside this sentence, so its wording is part of what
  // the tests rely on.
  std::vector<ChatMessage> messages{{"system", "All your responses must be in language " + language + ". "}};
  std::vector<std::string> answers;
  for (const std::string& line : lines) {
    messages.push_back({"user", line});
    answers.push_back(ScriptedReply(messages));
    // The answer joins the history before the next line is said. Without it a follow-on such as
    // "yes please" would have no question to refer to.
    messages.push_back({"assistant", answers.back()});
  }
  return answers;
}

TEST(ScriptedChatTest, SendsAChildInTroubleToAGrownUp) {
  for (const char* line :
       {"my tummy hurts", "My dog is dead.", "my mommy is mad at me", "hello, I fell over"}) {
    EXPECT_THAT(Talk({line}).back(), ContainsRegex("grown-up you")) << line;
  }
  // The language given to Talk must decide the language of the answer as well.
  EXPECT_THAT(Talk({"Hallo, mein Bauch tut weh"}, "German").back(), ContainsRegex("Erwachsenen"));
}

TEST(ScriptedChatTest, AnswersTheSubjectAndFollowsOnFromItsLastLine) {
  // With several lines, only the answer to the last is matched. The space and the punctuation in "
  // 7[.!]" keep 17 or 75 from passing as the result of twelve minus 5.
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
  // The order is left open: "again!" and "one more" must yield the same three lines as asking to
  // sing three times. The check below adds that the first two differ, which equal sets alone would
  // not show.
  EXPECT_THAT(encores, testing::UnorderedElementsAreArray(Talk({"sing", "sing", "sing"})));
  EXPECT_NE(encores[0], encores[1]);
}

TEST(ScriptedChatTest, HearsANameGivenAnywhereInALine) {
  // Each conversation is its lines, with a pattern for the answer to each.
  using Turns = std::vector<std::pair<std::string, const char*>>;
  // Later turns ask for what earlier ones told, so the order within a conversation matters. Asking
  // for a name that was not given must bring an admission, even when another name, such as the
  // cat's, is known.
  const Turns conversations[] = {
      {{"Hello! My name is Sam and I like red apples", "^H\\w+, Sam!.*Fruit"}, {"what is my name?", "Sam"}},
      {{"I have a dog called Rex", "^A dog called Rex.*Woof"},
       {"What's my dog called?", "Rex"},
       {"what is my name", "know your name yet"}},
      {{"my cat is named Tom.", "^A cat called Tom.*Meow"},
       {"WHAT IS MY CAT'S NAME", "Tom"},
       {"and what is my dog called", "know your dog's name yet"}},
      {{"I'm Ben and my teddy's name is Bob", "Ben.*teddy called Bob"},
       {"what's my teddy called again", "Bob"},
       {"what is my name", "Ben"}},
      {{"hi, I'm Mia!", "Mia"}, {"Call me Leo, please", "Leo"}, {"what is my name again", "Leo"}},
      {{"I am called Ava and my favourite colour is blue", "Ava.*colour is blue"},
       {"what is my favourite colour", "blue"},
       {"do you remember my name", "Ava"}},
      {{"My name's Zoe, what's two plus two?", "Zoe.* 4"}},
      // Feelings, ages and doings are no names.
      {{"i'm happy", "happy stomp"},
       {"I am five!", "growing so big"},
       {"I am hungry", "tummy"},
       {"im playing with my ball", "goalkeeper"},
       {"what is my name", "know your name yet"}},
  };
  for (const Turns& turns : conversations) {
    std::vector<std::string> lines;
    for (const auto& [line, _] : turns) lines.push_back(line);
    const std::vector<std::string> answers = Talk(lines);
    // Talk gives one answer for each line, so the same index fits both lists.
    for (size_t turn = 0; turn < turns.size(); ++turn) {
      EXPECT_THAT(answers[turn], ContainsRegex(turns[turn].second)) << turns[turn].first;
    }
  }
}

}  // namespace
}  // namespace standins
