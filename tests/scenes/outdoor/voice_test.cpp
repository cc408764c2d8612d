/*
 * Checks the voice loop on ChatBed: recording, upload, spoken answers and repeating. The scripted
 * service hears "hello" whatever it is sent, so the tests judge a recording by decoding the upload
 * it received. Plugins and permissions are set before Build, so that the scene starts with them.
 * After that, engine time is run forward by waits, and the state of the brain or the repeat loop
 * tells when a step is done.
 */
#include "companion/voice/audio_visualizer.h"
#include "companion/voice/spectrum_vis.h"
#include "companion/voice/text_to_speech.h"
#include "platform/audio/codec.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/services/voice_plugins.h"
#include "scenes/outdoor/chat_bed.h"
#include "standins/speech/espeak_plugin.h"

namespace testing_support {
namespace {

using namespace companion;
using namespace platform;
using RepeatStates = RepeatStateMachine::RepeatStates;

// Does no listening itself. It notes which calls it got, and the test raises the speech, frame and
// file events a phone would send.
class ScriptedVoiceActivity : public VoiceActivityPlugin {
 public:
  std::vector<std::string> SupportedAbis() const override { return abis; }
  void startRecordingStatic() override { recording = true; }
  void stopRecordingStatic() override { recording = false; }
  void releaseInstance() override { released = true; }

  std::vector<std::string> abis{"arm64-v8a"};
  bool recording = false;
  bool released = false;
};

class VoiceTest : public ChatBed {
 protected:
  // Waits for one upload more than had arrived at the time of the call, so it must be called
  // before the expected one comes in. It then decodes the newest.
  Clip Upload() {
    const size_t before = service.Received(Route::kRecognition).size();
    EXPECT_TRUE(Receives(Route::kRecognition, before + 1));
    return DecodeWav(service.Received(Route::kRecognition).back());
  }
  bool Repeat(RepeatStates state) {
    return engine.Until([&] { return chat->repeat.currentState() == state; });
  }
};

TEST_F(VoiceTest, RecordsAnUtteranceWholeEvenAcrossTheEndOfTheRing) {
  Build();
  // Puts the start of the speech late enough for the utterance to run over the end of the ring.
  engine.Wait(17);
  Speak(2);
  const Clip upload = Upload();
  EXPECT_EQ(upload->Rate(), 10000);
  // The two seconds of speech come with about 1.17 seconds of margin before and after them.
  EXPECT_NEAR(upload->Length(), 3.17, 0.08);
  // At 10000 samples a second, the first 4000 are 0.4 seconds of quiet lead-in. The next check
  // covers 0.5 to 2.4 seconds, inside the tone, where sound lost at the seam would show in the
  // level.
  EXPECT_LT(PeakOf(upload->Samples().first(4000)), 0.01);
  EXPECT_NEAR(LevelAt(upload->Samples().subspan(5000, 19000), 300, 10000), 0.5, 0.01);
  ASSERT_TRUE(Reaches(AIState::Speaking));
  EXPECT_TRUE(pet->speaking && pet->VoiceSource()->IsPlaying());
  EXPECT_EQ(brain->Dialogue().front().content, "hello");

  ExpectListeningResumes();
  Speak(30);
  // Thirty seconds of speech are too long for one upload, which must be cut to about 14.07
  // seconds.
  EXPECT_NEAR(Upload()->Length(), 14.4 - 1 / 3.0, 0.08);
}

TEST_F(VoiceTest, ListeningSurvivesInterruptions) {
  Build();
  Speak(1);
  ASSERT_TRUE(Reaches(AIState::Record));
  // Clears the chat while an utterance is still being recorded; listening has to start afresh.
  chat->control.ClearChat();
  engine.Wait(3);
  ExpectListeningResumes();

  RemovePath(DataPath("Audio"));
  // With a file in the folder's place, the recording cannot be saved there.
  SaveFile(DataPath("Audio"), "a file where the folder should be");
  Speak(0.3f);
  ASSERT_TRUE(Reaches(AIState::Record));
  ExpectListeningResumes();

  chat->control.EnterPause();
  // Coming back from the background must not restart listening while the chat is paused.
  for (bool away : {true, false, true, false}) Service<Device>().SetInBackground(away);
  RemovePath(DataPath("Audio"));
  engine.Wait(2);
  Speak(0.3f);
  engine.Wait(3);
  // The folder was removed above, so its absence shows that the speech during the pause was not
  // saved.
  EXPECT_FALSE(PathExists(DataPath("Audio")));
  brain->RestartChat();
  for (bool away : {true, false}) Service<Device>().SetInBackground(away);
  ExpectListeningResumes();
  // None of the three utterances in this test may reach the service.
  EXPECT_TRUE(service.Received(Route::kRecognition).empty());
}

TEST_F(VoiceTest, WithoutPermissionOnlyTypingWorks) {
  Service<Device>().Withhold(kRecordAudioPermission);
  Build();
  Speak(1);
  engine.Wait(3);
  EXPECT_THAT(Type("can you swim"), testing::HasSubstr("paddle"));
  EXPECT_TRUE(service.Received(Route::kRecognition).empty());
}

TEST_F(VoiceTest, SpeechTakesTheVoiceOverAndAlwaysCallsBack) {
  Build();
  std::string calls;
  // A tone this long would outlast the test, so the first speech has to take the voice from it.
  pet->VoiceSource()->Play(ToneClip(200, 100));
  brain->TTS->StartSpeak("First", [&](int) { calls += 'a'; });
  ASSERT_TRUE(Reaches(AIState::Speaking));
  brain->TTS->StartSpeak("?!", [&](int) { calls += 'b'; });
  // The first callback must have run by the time the second StartSpeak returns.
  EXPECT_EQ(calls, "a");
  ASSERT_TRUE(Reaches(AIState::Speaking) && Settles());
  brain->TTS->StartSpeak("🦖", [&](int) { calls += 'c'; });
  // No engine step runs between the call and this check, so a text with nothing to say has to call
  // back before StartSpeak returns.
  EXPECT_EQ(calls, "abc");
  EXPECT_EQ(service.Received(Route::kSynthesis).size(), 1u);
}

TEST_F(VoiceTest, ThePhonesVoiceActivityPluginServesInPlaceOfTheRecorder) {
  auto& plugin = Engine::Current().Provide<VoiceActivityPlugin, ScriptedVoiceActivity>();
  Build();
  ASSERT_TRUE(plugin.recording);
  plugin.SpeechState.Raise("True");
  // A frame that cannot be decoded must not disturb the one after it.
  plugin.OnAudioFrame.Raise("not Base64");
  plugin.OnAudioFrame.Raise("AEAAAAAAAAAAAAAAAA==");  // six samples, the first loud, and a stray byte
  engine.Frames(2);
  const auto& bars = brain->Vad->Visualizer->dots;
  EXPECT_GT(bars[0]->Size().y, bars[1]->Size().y + 20);
  // A file that cannot be read ends the turn, and the plugin is then started again.
  plugin.OnAudioSaved.Raise(DataPath("missing.wav"));
  EXPECT_EQ(brain->CurrentState(), AIState::Null);

  ASSERT_TRUE(engine.Until([&] { return plugin.recording; }));
  plugin.SpeechState.Raise("True");
  SaveFile(DataPath("heard.wav"), EncodeWav(*ToneClip(300, 1, 16000)));
  plugin.OnAudioSaved.Raise(DataPath("heard.wav"));
  EXPECT_FALSE(plugin.recording);
  ASSERT_TRUE(Settles());
  // What was heard and the answer to it.
  EXPECT_EQ(brain->Dialogue().size(), 2u);
  brain->object().DestroyNow();
  EXPECT_TRUE(plugin.released);
  plugin.abis = {"armeabi-v7a", "arm64-v8a"};
  // Having arm64-v8a somewhere in the list is not enough: here it comes second, and the answer is
  // no.
  EXPECT_FALSE(SileroControl::IsCPUArchitecture_64());
}

TEST_F(VoiceTest, ThePhonesOwnSynthesisSpeaksOnceInitialised) {
  Engine::Current().Provide<SpeechPlugin, standins::EspeakPlugin>();
  Build();
  SpectrumVis& bars = NewObject("Bars").Add<SpectrumVis>();
  bars.IsFromListener = true;
  bars.cubes = {bars.object()};
  brain->TTS->SpeakOutLocal("Hello my friend");
  // Before InitTTS the request is dropped, leaving the state as it was; the same words are spoken
  // afterwards.
  EXPECT_EQ(brain->CurrentState(), AIState::Null);
  brain->TTS->InitTTS();
  brain->TTS->SpeakOutLocal("Hello my friend");
  ASSERT_TRUE(Reaches(AIState::Speaking));
  // Lets the speech get going, so the bar is measured while there is sound. Its height should grow
  // and its width stay at 1.
  engine.Wait(0.5f);
  EXPECT_GT(bars.object().LocalScale().y, 1.1);
  EXPECT_EQ(bars.object().LocalScale().x, 1);
  EXPECT_TRUE(Settles());

  // Reports that come after the brain has moved on are dropped.
  brain->SetCurrentState(AIState::Record);
  Service<SpeechPlugin>().onSynthesizeDone.Raise("");
  Service<SpeechPlugin>().onSynthesizeError.Raise("");
  EXPECT_EQ(brain->CurrentState(), AIState::Record);
  EXPECT_FALSE(pet->VoiceSource()->IsPlaying());
}

TEST_F(VoiceTest, InRepeatModeThePetCopiesInsteadOfAnswering) {
  Build();
  chat->listening.SetRepeating(true);
  // The second utterance crosses the end of the ring.
  for (float start : {4.0f, 19.5f}) {
    ASSERT_TRUE(engine.Until([&] { return Time::Now() >= start; }));
    Speak(1, 500);
    ASSERT_TRUE(Repeat(RepeatStates::Speak));
    EXPECT_TRUE(pet->speaking);
    Service<Mixer>().StartRecording();
    ASSERT_TRUE(Repeat(RepeatStates::Idle));
    const Clip heard = Service<Mixer>().StopRecording();
    // Level times length does not depend on how much silence was recorded around the tone. One
    // second at 0.5 within a two-second recording averages 0.25, and 0.25 * 2 is 0.5 again.
    EXPECT_NEAR(LevelAt(heard->Samples(), 500) * heard->Length(), 0.5, 0.03);
    EXPECT_FALSE(pet->speaking);
  }

  // A pet that gets busy drops the utterance.
  engine.Wait(4);
  Speak(1);
  ASSERT_TRUE(Repeat(RepeatStates::Listen));
  // The pet's own sound starts while the loop is listening, which must lead through PlayAction
  // back to Idle and not to Speak.
  pet->VoiceSource()->Play(ToneClip(200, 2));
  ASSERT_TRUE(Repeat(RepeatStates::PlayAction) && Repeat(RepeatStates::Idle));
  EXPECT_TRUE(service.Received(Route::kRecognition).empty());

  chat->page_switch.ShowPanel("Chat");
  EXPECT_FALSE(chat->listening.IsRepeating());
  ExpectListeningResumes();
}

}  // namespace
}  // namespace testing_support
