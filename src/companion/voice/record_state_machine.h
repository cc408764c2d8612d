#pragma once

#include <array>
#include <string>

#include "companion/voice/microphone_reader.h"
#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace companion {

class AudioVisualizer;
class SileroControl;

// The chat's own recorder: it measures the room, waits for speech, follows it to its end and saves it as a
// WAV file. It reports to the SileroControl on its object, which starts it with `Calibrating` and stops it
// with `Pause`.
class RecordStateMachine : public platform::Component {
 public:
  enum class RecordStates {
    Calibrating,
    Idle,
    Listen,
    Speak,       // the utterance is being saved
    Pause,       // the microphone runs on
    ForcePause,  // the same, but accepted in `Stop`
    Stop,        // the microphone is off
    Restart,     // a request only: `Calibrating`, but accepted in `Stop`
  };

  // Replaced by each calibration.
  float _RecStartThreshold = 0.1f;
  // A frame below this level is quiet.
  float _RecEndThreshold = 0.1f;
  int _Mic_Rec_Freq = 10000;
  int _Mic_Max_Rec_Sec = 15;
  // Seconds of quiet that end an utterance.
  float _AvgVol_DurationStart = 1;
  int calibrationFrames = 30;
  // Calibrates on the room's peak rather than on its mean.
  bool isMax = true;
  std::string filename = "/Audio/test.wav";
  platform::Handle<AudioVisualizer> Visualizer;

  RecordStates currentState() const { return state; }
  void SetCurrentState(RecordStates next);
  // Goes straight to `Stop`.
  void StopRecord();

  // The part between two times in seconds, as far as the source reaches.
  static platform::Clip ExtractClip(const platform::SoundClip& sourceClip, float startTime, float endTime);

  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { StopRecord(); }

 private:
  static constexpr int sampleWindow = 128;

  void Enter();
  void Reset();
  void Calibrate();
  bool ReadCalibrationWindow();
  void GetMaxVolume();
  void GetAverageVolume();
  float CalAvgVol();
  void BeginUtterance();
  void FollowUtterance();
  platform::Routine SaveUtterance();
  void OnBackgroundChanged(bool in_background);

  platform::Handle<SileroControl> Silero;
  MicrophoneReader AudioSouceListen;
  RecordStates state = RecordStates::Pause;
  RecordStates BeforeState = RecordStates::Stop;
  bool IsPaused = false;
  float _Had_Rec_Secs = 0;
  float _AvgVol = 0;
  float _AvgVol_Duration = 1;
  float totalVolume = 0;
  int calibrationCount = 30;
  int m_rec_start_pos = 0;
  int m_rec_end_pos = 0;
  std::array<float, sampleWindow> data{};
  std::array<float, 10> SpectsData{};
};

}  // namespace companion
