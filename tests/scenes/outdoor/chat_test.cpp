/*
 * Tests the chat from end to end against the scripted service: what is sent, what is remembered,
 * and how it recovers from failures, interruptions and damaged files. A test types or speaks
 * through the bed, lets the chat settle, and then reads the transcript, the saved files or the
 * requests that the service received. Relaunch restarts the engine while the service and its
 * record of requests live on, which shows what was kept on disk. Faults set on a route stay until
 * they are set back to kNone.
 */
#include <nlohmann/json.hpp>

#include "app/services/player_prefs_key.h"
#include "companion/chat/idle_prompts.h"
#include "companion/chat/transcript_list.h"
#include "companion/chat/ui_chat_expand.h"
#include "companion/chat/ui_history.h"
#include "companion/memory/memory_reflection.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/soft_keyboard.h"
#include "platform/device/translations.h"
#include "platform/ui/inspect.h"
#include "platform/ui/text_field.h"
#include "scenes/outdoor/chat_bed.h"
#include "scenes/outdoor/chat_content.h"
#include "standins/chat/script.h"
#include "standins/chat/words.h"

namespace testing_support {
namespace {

using namespace companion;
using namespace platform;
using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ChatTest : public ChatBed {
 protected:
  void SetUp() override { Build(); }

  // The latest request of a turn, as opposed to one for a summary.
  json LastTurn() {
    // Summaries go over the same route, so the search runs backwards for a body that opens with a
    // system message. At least one turn must have been sent before.
    const std::vector<std::string> requests = service.Received(Route::kChat);
    const auto is_turn = [](const std::string& body) { return body.starts_with(R"([{"role":"system")"); };
    return json::parse(*std::find_if(requests.rbegin(), requests.rend(), is_turn));
  }
  std::string SystemMessage() { return LastTurn()[0]["content"]; }

  // The callback runs when the old engine is gone and the new chat is not yet built, so files and
  // faults can be changed with nobody using them.
  void Relaunch(const std::function<void()>& meanwhile = [] {}) {
    engine.Restart();
    meanwhile();
    Build();
  }
};

TEST_F(ChatTest, SpeaksTheServicesProtocols) {
  brain->ResetRole({"", "Persona."});
  Type("<b>how</b> \"old\" are you\\");
  // Tags and quotation marks are taken out before the search, while the closing backslash stays
  // and is escaped for JSON.
  EXPECT_EQ(service.Received(Route::kEmbeddings).front(),
            R"({"input":"how old are you\\","model":"text-embedding-3-small","dimensions":256})");
  EXPECT_THAT(SystemMessage(),
              testing::StartsWith(
                  "Persona.Ignore the language type of the user's input and conversation history. All "
                  "your responses must be in language English. "));
  Type("how old are you?");
  const std::vector<std::string> spoken = service.Received(Route::kSynthesis);
  // The answer is spoken sentence by sentence, one request each, and the second still carries the
  // space that parted them. Only the last two requests belong to this turn.
  EXPECT_THAT(
      std::vector(spoken.end() - 2, spoken.end()),
      testing::ElementsAre(
          "/co_tts/"
          "?text=I%20am%20sixty%20six%20million%20years%20old&speaker=santa.mp3&language=en&format=mp3",
          HasSubstr("text=%20That%20is%20a%20lot%20of%20candles&")));
}

TEST_F(ChatTest, RemembersPastTheWindowAndARestartUntilCleared) {
  Type("my favourite colour is blue");
  for (const char* other : {"tell me a joke", "can you swim", "what is a fossil", "sing a song",
                            "count to ten", "good night", "thank you"}) {
    Type(other);
  }
  // One system message and twelve lines. Fifteen lines had been said when this was sent, so the
  // three oldest, the colour among them, were left out.
  EXPECT_EQ(LastTurn().size(), 13u);
  EXPECT_THAT(SystemMessage(), HasSubstr("The following is a summary of the chat history : A child"));

  Relaunch();
  // Eight turns of a question and an answer each were read back from disk.
  ASSERT_EQ(brain->Dialogue().size(), 16u);
  EXPECT_THAT(Type("what is my favourite colour?"), HasSubstr("blue"));
  json turn = LastTurn();
  EXPECT_THAT(SystemMessage(), HasSubstr("\nuser:my favourite colour is blue\n"));
  // Without the system message, nothing sent mentions blue, so the answer can only have come from
  // the memory quoted there.
  turn.erase(0);
  EXPECT_THAT(turn.dump(), Not(HasSubstr("blue")));

  // Clearing overtakes an insert and a summary that are still on their way, and empties what was found
  // before.
  brain->ChatExpand->SummaryString = "Said: my favourite colour is blue.";
  brain->ChatExpand->StartCheck();
  VectorDBManager::Instance->Insert("user", "my favourite colour is blue");
  chat->control.ClearChat();
  // With the search failing, blue could only come back through results held over from the earlier
  // question.
  service.Set(Route::kEmbeddings, Fault::kError);
  EXPECT_THAT(Type("what is my favourite colour?"), Not(HasSubstr("blue")));
  service.Set(Route::kEmbeddings, Fault::kNone);
  // Now the search works again, and a fresh start shows that the stored memories are gone too, not
  // just those in use.
  Relaunch();
  EXPECT_THAT(Type("what is my favourite colour?"), Not(HasSubstr("blue")));
  EXPECT_THAT(LastTurn().dump(), Not(HasSubstr("blue")));
}

TEST_F(ChatTest, NoFailureOfAnyStepLeavesThePetStuck) {
  for (Route route : {Route::kRecognition, Route::kEmbeddings, Route::kChat, Route::kSynthesis}) {
    for (Fault fault : {Fault::kHangUp, Fault::kError, Fault::kRubbish, Fault::kWrongShape}) {
      SCOPED_TRACE(testing::Message() << "route " << int(route) << ", fault " << int(fault));
      chat->control.ClearChat();
      // The service keeps counting through all sixteen rounds, so each compares with the number at
      // its start.
      const size_t chats = service.Received(Route::kChat).size();
      const int answers = app::PlayerPrefsKey::Current().ChatRewardAdsNum;
      service.Set(route, fault);
      Speak(0.3f);
      // Waiting for this state makes sure that the speech was recorded and sent before the round
      // goes on.
      ASSERT_TRUE(Reaches(AIState::WatingAudioToText));
      ExpectListeningResumes();
      service.Set(route, Fault::kNone);

      // Without recognition there is no text at all, and without the chat only the child's line. A
      // failed search or a silent voice still leaves both question and answer.
      const size_t entries = route == Route::kRecognition ? 0 : route == Route::kChat ? 1 : 2;
      EXPECT_EQ(brain->Dialogue().size(), entries);
      // The comparison stands for 1 or 0: only a turn that got its answer is counted.
      EXPECT_EQ(app::PlayerPrefsKey::Current().ChatRewardAdsNum - answers, entries == 2);
      if (route != Route::kChat) continue;
      // A failed chat request is sent once more, hence two, and then the pet says aloud that the
      // child should try again.
      EXPECT_EQ(service.Received(Route::kChat).size() - chats, 2u);
      EXPECT_THAT(service.Received(Route::kSynthesis).back(), HasSubstr("try%20again"));
    }
  }
  EXPECT_EQ(engine.Errors(), 0);
}

TEST_F(ChatTest, ATurnCanBeReplacedOrQuitWhileAnyRequestHangs) {
  for (Route route : {Route::kEmbeddings, Route::kChat, Route::kSynthesis}) {
    SCOPED_TRACE(int(route));
    const auto hang = [&] {
      const size_t before = service.Received(route).size();
      service.Set(route, Fault::kHang);
      chat->control.SendMessageByPrompt("can you swim");
      // The turn is stopped only when its request has arrived, so it really is caught in the
      // middle of this route.
      ASSERT_TRUE(Receives(route, before + 1));
    };
    chat->control.ClearChat();
    hang();
    chat->control.SendMessageByPrompt("my name is Mia");
    service.Set(route, Fault::kNone);
    ASSERT_TRUE(Settles());
    // When synthesis hangs, the first answer is already in the transcript, giving 2 + 2 lines. On
    // the other routes only the first question is there, giving 1 + 2.
    EXPECT_EQ(brain->Dialogue().size(), route == Route::kSynthesis ? 4u : 3u);
    EXPECT_THAT(brain->Dialogue().back().content, HasSubstr("Mia"));
    // The search that was cut short does not block later ones.
    Type("what is my name");
    EXPECT_THAT(SystemMessage(), HasSubstr("Below are the chat memories"));
    // This time the engine itself goes down with the request still open.
    hang();
    Relaunch([&] { service.Set(route, Fault::kNone); });
  }
  EXPECT_EQ(engine.Errors(), 0);
}

TEST_F(ChatTest, ChatsOnWithoutADatabase) {
  Relaunch([] {
    // A plain file in the folder's place keeps the database from opening. That is logged once at
    // the start, and neither a turn nor clearing the chat may add to it.
    RemovePath(DataPath("DBVector"));
    SaveFile(DataPath("DBVector"), "a file where the folder should be");
  });
  EXPECT_EQ(engine.Errors(), 1);
  EXPECT_THAT(Type("can you swim"), HasSubstr("paddle"));
  chat->control.ClearChat();
  EXPECT_EQ(engine.Errors(), 1);
}

TEST_F(ChatTest, HistoryKeepsTheLatestConversationDespiteStrayAndDamagedFiles) {
  const std::string path = DataPath("ChatHistory/dialogue_history.json");
  // Two turns make four lines, of which the last three are saved, so the file begins with the
  // answer to the first question.
  brain->HistoryControl->saveHistoryLength = 3;
  Type("can you fly");
  chat->control.ShowChat();
  chat->control.SelectPromptType(scenes::kFunPrompts);
  Type("can you swim");
  // Losing the focus is what gets the history written here.
  Service<Device>().SetFocused(false);
  const json saved = json::parse(ReadFile(path).value());
  ASSERT_EQ(saved["dialogue"].size(), 3u);
  EXPECT_THAT(saved["dialogue"][0]["content"].get<std::string>(), HasSubstr("flap"));
  // The text itself is compared, not the parsed values, so the order of the fields and the written
  // nulls matter as well.
  EXPECT_THAT(
      *ReadFile(path),
      HasSubstr(
          R"({"role":"user","content":"can you swim","question":"","showContent":"can you swim","type":1,"buttonSprite":null,"buttonPressSprite":null})"));

  Relaunch([] { SaveFile(DataPath("ChatHistory/zzz"), "stray"); });
  EXPECT_EQ(brain->Dialogue().size(), 3u);
  // The folder holds two files, so -1 and 2 lie outside a list counted from zero and 1 lies within
  // it. After all three, only the history may be left.
  for (int index : {-1, 2, 1}) {
    brain->HistoryControl->DeleteChatHistoryFile(index);
    brain->HistoryControl->DeleteYes();
  }
  EXPECT_THAT(ListFiles(DataPath("ChatHistory")), testing::ElementsAre(path));

  // The text breaks off in the middle, as after an interrupted write. It is set aside under
  // another name, and the chat starts empty.
  Relaunch([&] { SaveFile(path, R"({"dialogue":[{"role":"us)"); });
  EXPECT_TRUE(brain->Dialogue().empty());
  EXPECT_TRUE(PathExists(path + ".damaged"));
  chat->control.ClearChat();
  // Clearing removes the damaged copy as well.
  EXPECT_TRUE(ListFiles(DataPath("ChatHistory")).empty());
}

TEST_F(ChatTest, AnIdlePetOffersAQuestion) {
  // No question is on offer yet, so a call without text does nothing and the chat page stays shut.
  chat->control.SendMessageByPrompt();
  EXPECT_FALSE(brain->IsInChatPage);
  // Counted from here, the panel is still hidden at 37 seconds, up at 39 and gone again at 49. By
  // 81 another question has been offered.
  engine.Wait(37);
  EXPECT_FALSE(chat->control.Panel_Prompt->IsActive());
  engine.Wait(2);
  ASSERT_TRUE(chat->control.Panel_Prompt->IsActive());
  const std::string first = brain->Prompts->TextPrompt->Text();
  engine.Wait(10);
  EXPECT_FALSE(chat->control.Panel_Prompt->IsActive());
  engine.Wait(32);
  EXPECT_NE(brain->Prompts->TextPrompt->Text(), first);

  // The same call now takes up the question on offer and opens the chat page.
  chat->control.SendMessageByPrompt();
  ASSERT_TRUE(Settles());
  EXPECT_TRUE(brain->IsInChatPage);
  EXPECT_EQ(brain->Dialogue().size(), 2u);
  ASSERT_TRUE(Reaches(AIState::Speaking));
  EXPECT_EQ(brain->Dialogue().back().type, DialogueMessageExpand::kPromptWithQuestion);
  ASSERT_TRUE(Settles());
  engine.Wait(2);
  EXPECT_TRUE(UncoveredPoint("Ask"));
}

TEST_F(ChatTest, EverySuggestedQuestionHasAnAnswerInEveryLanguage) {
  const std::pair<const char*, const char*> languages[] = {
      {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},    {"de", "German"},
      {"it", "Italian"}, {"pt", "Portuguese"}, {"pl", "Polish"},    {"tr", "Turkish"},
      {"ru", "Russian"}, {"nl", "Dutch"},      {"cs", "Czech"},     {"ar", "Arabic"},
      {"zh", "Chinese"}, {"ja", "Japanese"},   {"hu", "Hungarian"}, {"ko", "Korean"}};
  // Holds the addresses of the matched rules' lines, so a failed insert means that two questions
  // ended at the same rule, be it within a language or across two.
  std::set<const standins::Script::Lines*> answers;
  for (const auto& [code, name] : languages) {
    // The language has to be set first, as the questions are then read in it.
    Service<Translations>().SetLanguage(code);
    for (const PromptArray& set : scenes::PromptSets()) {
      for (const auto& entry : set.entries) {
        const auto answer =
            standins::Match(standins::Script::For(name).rules, standins::Normalise(entry.Question()));
        ASSERT_TRUE(answer) << name << ": " << entry.Question();
        EXPECT_TRUE(answers.insert(&answer->rule->lines).second) << name << ": " << entry.Question();
      }
    }
  }
}

TEST_F(ChatTest, TheNewestBubbleComesIntoViewEvenInALongTranscript) {
  const Transcript earlier(
      50, {.role = "user", .content = "An earlier line", .type = DialogueMessageExpand::kUserMessage});
  // The relaunch reads this file back, so the list starts with fifty bubbles before the new turn
  // is typed.
  brain->HistoryControl->SaveDialogueToJsonFile(earlier);
  Relaunch();
  chat->control.ShowChat();
  const std::string answer = Type("tell me a story");
  engine.Wait(1);
  EXPECT_THAT(VisibleTexts(), Contains(answer));
  EXPECT_NEAR(brain->List->Scrollrect->Offset(), brain->List->Scrollrect->MaxOffset(), 1);
}

TEST_F(ChatTest, TheInputBarRidesOnAPhonesKeyboard) {
  chat->control.ShowChat();
  TextField& field = *Find<TextField>();
  const Widget& bar = *field.object().Parent()->Get<Widget>();
  Service<SoftKeyboard>() = {SoftKeyboard::Kind::kShrinksView, 300};
  field.BeginEditing();
  engine.Frames(2);
  // A keyboard height of 300 raises the bar by 600, two of the bar's units for each one of the
  // keyboard's.
  EXPECT_EQ(bar.AnchoredPosition().y, 600);
  // A height of 0 means that the keyboard was put away, which must end the editing and bring the
  // bar down.
  Service<SoftKeyboard>().height = 0;
  engine.Frames(2);
  EXPECT_FALSE(field.IsEditing());
  EXPECT_EQ(bar.AnchoredPosition().y, 0);
}

TEST_F(ChatTest, ReflectionSearchesOnceEnoughHasMattered) {
  // Gives the later search something to find.
  Type("my name is Mia");
  MemoryReflection& reflection = NewObject("Reflection").Add<MemoryReflection>();
  reflection.ChatUrl = service.Url(Route::kChat);
  const auto rate = [&](const char* line) {
    reflection.Reflection(line);
    EXPECT_TRUE(Settles());
    return reflection.importance_trigger_curr;
  };
  // The first line is not enough to start a search. The second is, and leaves the figure at 10. An
  // unreadable rating then takes it to 5, so a bad reply still counts for something.
  EXPECT_EQ(rate("my name is Mia"), 3);
  EXPECT_FALSE(engine.Logged("memory ======= "));
  EXPECT_EQ(rate("my cat is fluffy"), 10);
  EXPECT_TRUE(engine.Logged("memory ======= "));
  service.Set(Route::kChat, Fault::kRubbish);
  EXPECT_EQ(rate("anything"), 5);
}

}  // namespace
}  // namespace testing_support
