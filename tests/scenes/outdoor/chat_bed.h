#pragma once

#include <gmock/gmock.h>

#include "companion/memory/vector_db_manager.h"
#include "companion/voice/silero_control.h"
#include "platform/animation/animator.h"
#include "platform/audio/microphone.h"
#include "platform/audio/tone.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "scenes/outdoor/chat_builder.h"
#include "scenes/outdoor/scripted_service.h"
#include "support/test_engine.h"

namespace testing_support {

// A pet that only ever stands idle.
class IdlePet : public companion::TalkingPet {
 public:
  bool IsCanSpeak() const override { return !VoiceSource()->IsPlaying(); }
  void SetListenState(bool on) override { listening = on; }
  void SetSpeakState(bool on) override { speaking = on; }
  void SetThinkingState(bool) override {}
  platform::Speaker* VoiceSource() const override { return object().Get<platform::Speaker>(); }
  platform::Animator* BodyAnimator() const override { return object().Get<platform::Animator>(); }

  bool listening = false;
  bool speaking = false;
};

// The whole chat, as the main scene builds it, around that pet and a scripted service.
class ChatBed : public testing::Test {
 protected:
  using AIState = companion::AIManager::AIState;
  using Route = ScriptedService::Route;
  using Fault = ScriptedService::Fault;

  // Call again after restarting the engine.
  void Build() {
    using namespace platform;
    // The addresses are set before the chat is built, so that no part of it starts out with
    // others.
    Service<Settings>().Set("speech_url", service.Address());
    Service<Settings>().Set("chat_url", service.Url(Route::kChat));
    Service<Settings>().Set("embeddings_url", service.Url(Route::kEmbeddings));
    Prefs().SetInt("Chat_Prologue", 1);
    BuildTogether([this] {
      StateGraph graph;
      graph.State("Idle").Tag("Idle");
      pet = NewObject("Pet").Add<IdlePet>();
      pet->object().Add<Animator>(Share(std::move(graph)));
      pet->object().Add<Speaker>();
      scenes::AddMemory();
      chat.emplace(scenes::BuildChat());
    });
    brain = chat->control._AIManager;
    brain->Vad->Init();
    engine.Wait(2);
  }

  // Holds for each test on this bed, whatever else it checks.
  void TearDown() override { EXPECT_FALSE(engine.Logged("Unhandled failure")); }

  bool Reaches(AIState state) {
    return engine.Until([&] { return brain->CurrentState() == state; });
  }
  // The Null state alone is not enough, as work such as storing a memory or writing a summary can
  // go on after the turn has ended.
  bool Settles() {
    return Reaches(AIState::Null) && engine.Until([] { return !platform::OutstandingWork::Any(); });
  }
  // The count covers all requests since the service was made, even across engine restarts. To wait
  // for a new one, take the size beforehand and ask for one more.
  bool Receives(Route route, size_t count) {
    return engine.Until([&] { return service.Received(route).size() >= count; });
  }
  // A whole typed turn; gives the last line of the transcript.
  std::string Type(const std::string& text) {
    chat->control.SendMessageByPrompt(text);
    EXPECT_TRUE(Settles());
    // The transcript must not be empty here, so the text has to be one that gets into it.
    return brain->Dialogue().back().content;
  }
  // To the recorders any loud sound is speech.
  static void Speak(float seconds, float hertz = 300) {
    platform::Service<platform::Microphone>().Feed(platform::ToneClip(hertz, seconds));
  }
  void ExpectListeningResumes() {
    ASSERT_TRUE(Settles());
    engine.Wait(1.5f);
    Speak(0.3f);
    engine.Frames(5);
    EXPECT_EQ(brain->CurrentState(), AIState::Record);
    EXPECT_TRUE(pet->listening);
    // Drops the recording just begun, so that the caller's next step starts from rest.
    brain->StopChat(true);
    engine.Wait(2);
  }

  // Declared before the engine, and so destroyed after it: requests still open when a test ends
  // keep a service to talk to.
  ScriptedService service;
  TestEngine engine;
  std::optional<scenes::Chat> chat;
  platform::Handle<companion::AIManager> brain;
  platform::Handle<IdlePet> pet;
};

}  // namespace testing_support
