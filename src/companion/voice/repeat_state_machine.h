#pragma once

#include <array>
#include <optional>

#include "companion/talking_pet.h"
#include "companion/voice/microphone_reader.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speaker.h"

namespace companion {

// Makes the pet say back what it hears: it learns the room's level, notices speech, records it to its end and
// plays it through `AudioSoucePlay`. It runs whenever it is enabled.
class RepeatStateMachine : public platform::Component {
 public:
  enum class RepeatStates { Idle, Listen, Speak, PlayAction, Stop };

  // Its mixer group carries the voice effect.
  platform::Handle<platform::Speaker> AudioSoucePlay;
  // The room's level, which speech must exceed: the mean of the peaks of the last five half seconds.
  float _RecCurrent = 0.05f;
  // No half second counts as quieter than this.
  float _RecLowLimit = 0.05f;
  int _Mic_Rec_Freq = 10000;
  int _Mic_Max_Rec_Sec = 15;
  // Seconds of quiet that end an utterance.
  float _AvgVol_DurationStart = 0.8f;

  RepeatStates currentState() const { return state; }
  void SetCurrentState(RepeatStates next);
  // Goes straight to `Stop`, and lets the microphone go.
  void StopRecord();

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Enter();
  void Reset();
  void ShowPet(bool listening, bool speaking);
  void CalAvgVol(bool setCurrent);
  void FollowUtterance();
  platform::Routine PlayBack();
  void FollowPlayback();
  bool IsOutputQuiet() const;
  void OnBackgroundChanged(bool in_background);

  platform::Handle<TalkingPet> PlayerAni;
  MicrophoneReader AudioSouceListen;
  std::optional<platform::OutputTap> output_;
  platform::RoutineId playback_{};
  RepeatStates state = RepeatStates::Stop;
  bool IsPaused = false;
  std::array<float, 5> _RecArray{0.04f, 0.04f, 0.04f, 0.04f, 0.04f};
  size_t ArrayIndex = 0;
  float ArrayTime = 0;
  float MaxAvgVol = 0.05f;
  float _AvgVol = 0;
  float _AvgVol_Duration = 1;
  float _Had_Rec_Secs = 0;
  float _Had_Ply_Secs = 0;
  float IdleStartTime = 0;
  int m_rec_start_pos = 0;
  int m_rec_end_pos = 0;
};

}  // namespace companion
