// The voice and the chat in the real main scene, through real input and the stand-in server.

#include "app/services/player_prefs_key.h"
#include "companion/chat/ai_manager.h"
#include "companion/voice/repeat_state_machine.h"
#include "companion/voice/silero_control.h"
#include "platform/audio/microphone.h"
#include "platform/device/preferences.h"
#include "platform/ui/inspect.h"
#include "scenes/play_test.h"
#include "standins/speech/synthesis.h"

namespace testing_support {
namespace {

using namespace companion;
using namespace platform;
using AIState = AIManager::AIState;

// EnterHub has to come first in a test: it starts the app and fills brain, which the other helpers
// dereference.
class TalkingTest : public PlayTest {
 protected:
  void EnterHub(std::vector<std::string> settings) {
    Launch(std::move(settings));
    // Stored after the launch, when the app's preferences exist, and before OutDoor loads, so the
    // scene starts with it in place.
    Prefs().SetInt("Chat_Prologue", 1);
    Play("load OutDoor\nuntil button CloseWeather\ntap CloseWeather\nuntil button Chat");
    brain = Find<AIManager>();
  }

  bool Until(const std::function<bool()>& done) { return player_->Until(done); }
  bool Reaches(AIState state) {
    return Until([&] { return brain->CurrentState() == state; });
  }
  bool Listens() {
    return Until([&] { return brain->Vad->IsRecording(); });
  }
  // Feeds the microphone with speech synthesised from the words, so recognition has real sound to
  // work on.
  void Say(const std::string& words) {
    Play("wait 1.5");
    Service<Microphone>().Feed(standins::SpeakWithFlite(words));
  }
  void Type(const std::string& text) {
    Play("until button ChatInput\ntap ChatInput\ntype " + text + "\nkey enter");
  }

  Handle<AIManager> brain;
};

TEST_F(TalkingTest, SpeechBecomesBubblesAndAnAudibleAnswerFromAMovingMouth) {
  EnterHub({"ads=off"});
  Play("tap Chat");
  ASSERT_TRUE(Listens());
  Say("what do you like to eat");
  Play("until text what do you like to eat\nuntil text crunchy leaves");
  ASSERT_TRUE(Reaches(AIState::Speaking));
  const Object& jaw = *brain->PlayerAni->object().Descendant("Jaw");
  // The pose at the start of the answer serves as the closed mouth, and the opening is measured as
  // the angle away from it.
  const Quat closed = jaw.LocalRotation();
  float widest = 0;
  Service<Mixer>().StartRecording();
  // The condition does two jobs: each time it is checked it samples the jaw, and it ends the wait
  // once the answer is over.
  ASSERT_TRUE(Until([&] {
    widest = std::max(widest, Angle(closed, jaw.LocalRotation()));
    return brain->CurrentState() == AIState::Null;
  }));
  EXPECT_GT(PeakOf(Service<Mixer>().StopRecording()->Samples()), 0.3);
  EXPECT_GT(widest, 8);
  ASSERT_TRUE(Listens());
  // A second utterance shows that the loop goes round again after an answer.
  Say("can you swim");
  EXPECT_TRUE(Reaches(AIState::Record));
}

TEST_F(TalkingTest, ThePetRepeatsThroughTheChosenEffect) {
  EnterHub({"ads=off"});
  Play("tap Repeat");
  const RepeatStateMachine& loop = *Find<RepeatStateMachine>();
  const auto reaches = [&](auto state) { return Until([&] { return loop.currentState() == state; }); };
  // How often the wave crosses zero goes with the pitch of the voice.
  const auto crossings_with = [&](const std::string& effect) {
    Play("tap Voice\nuntil button " + effect + "\ntap " + effect + "\ntap Close\nwait 4");
    Say("hello my friend");
    EXPECT_TRUE(reaches(RepeatStateMachine::RepeatStates::Speak));
    // Recording starts once the pet speaks and stops when it is idle, so the count is taken from
    // its copy and not from the wait before it.
    Service<Mixer>().StartRecording();
    EXPECT_TRUE(reaches(RepeatStateMachine::RepeatStates::Idle));
    const Clip heard = Service<Mixer>().StopRecording();
    int crossings = 0;
    float side = 1;
    for (float sample : heard->Samples()) {
      // A crossing counts only when the wave passes 0.05 on the other side, so faint noise around
      // zero adds nothing. From side 1, the samples 0.2, -0.03, -0.06, 0.07 give two crossings:
      // -0.03 is too small, -0.06 flips the side, and 0.07 flips it back.
      if (sample * side < -0.05f) side = -side, ++crossings;
    }
    return crossings;
  };
  const int common = crossings_with("Common");
  // Keeps the two comparisons below from being made against near silence. With 400 crossings here,
  // Chipmunk needs more than 600 and Deep fewer than 360.
  EXPECT_GT(common, 200);
  EXPECT_GT(crossings_with("Chipmunk"), common * 1.5);
  EXPECT_LT(crossings_with("Deep"), common * 0.9);
  EXPECT_TRUE(brain->Dialogue().empty());
}

TEST_F(TalkingTest, ARefusingServiceGetsAnApologyAndListeningResumes) {
  // Nothing is expected to listen on port 1, so connections for chat and embeddings are refused at
  // once.
  EnterHub({"ads=off", "chat_url=http://127.0.0.1:1/chat", "embeddings_url=http://127.0.0.1:1/e"});
  Play("tap Chat");
  Type("hello");
  ASSERT_TRUE(Reaches(AIState::Speaking));
  EXPECT_GT(brain->PlayerAni->VoiceSource()->clip->Length(), 1);
  // The unanswered message stands alone; an answered exchange leaves two entries.
  EXPECT_EQ(brain->Dialogue().size(), 1u);
  EXPECT_TRUE(Listens());
}

// The gate is already up when the scene starts, as after a visit to the games.
TEST_F(TalkingTest, AfterEnoughAnswersListeningWaitsForARewardedAd) {
  // Without "ads=off", unlike the tests above, since the ad is what lifts the gate.
  EnterHub({});
  app::PlayerPrefsKey& prefs = app::PlayerPrefsKey::Current();
  prefs.ChatRewardAdsNum = 5;
  Play("until button ContinueChat");
  EXPECT_FALSE(brain->Vad->IsRecording());
  Play("tap ContinueChat\nuntil button CloseAd\ntap CloseAd");
  EXPECT_TRUE(Listens());
  EXPECT_EQ(prefs.ChatRewardAdsShowNum, 10);
  // The button must be gone or covered once the ad has been watched.
  EXPECT_FALSE(UncoveredPoint("ContinueChat"));
}

}  // namespace
}  // namespace testing_support
