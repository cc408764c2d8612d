/*
 * Turns one spoken utterance into a WAV file, driven frame by frame from OnFrame. The level heard
 * moves it from Calibrating through Idle and Listen to Speak, where SaveUtterance writes the file,
 * reports to SileroControl and settles in Pause, or goes back to Idle if too little was heard.
 * SetCurrentState notes what the old state leaves behind and Enter prepares the new one. An
 * utterance is held only as two ring positions, so the microphone has to stay open until Stretch
 * has copied the samples.
 */
#include "companion/voice/record_state_machine.h"

#include "companion/voice/audio_visualizer.h"
#include "companion/voice/save_wav.h"
#include "companion/voice/silero_control.h"
#include "platform/device/device.h"

namespace companion {
namespace {

using namespace platform;
using enum RecordStateMachine::RecordStates;

constexpr float kLowestMean = 0.06f;
constexpr float kMeanDivisor = 30;
constexpr float kThresholdMargin = 0.02f;
constexpr float kLowestThreshold = 0.08f;
constexpr float kHighestThreshold = 0.2f;
constexpr float kShortestUtterance = 0.6f;
constexpr int kFileRate = 10000;
// The state, which a component's own Stop would otherwise hide.
constexpr auto kStopped = RecordStateMachine::RecordStates::Stop;

}  // namespace

void RecordStateMachine::OnCreate() {
  Silero = object().Get<SileroControl>();
  Service<Device>().background_changed.Subscribe(*this, [this](bool away) { OnBackgroundChanged(away); });
}

void RecordStateMachine::SetCurrentState(RecordStates next) {
  // In Stop only Restart and ForcePause get through, so a late Pause or Idle cannot open the
  // microphone again by way of Reset.
  if (next == state || (state == kStopped && next != Restart && next != ForcePause)) return;
  if (state == Speak) _AvgVol = 0;
  // Has to be noted before Enter, which starts SaveUtterance, and that reads it.
  if (state == Listen) m_rec_end_pos = AudioSouceListen.Position();
  state = next == Restart ? Calibrating : next;
  Enter();
}

void RecordStateMachine::Enter() {
  if (state == Listen) return BeginUtterance();
  if (state == Speak) {
    Run(SaveUtterance());
    return;
  }
  if ((state == Calibrating || state == Idle) && !MayRecordAudio()) return SetCurrentState(kStopped);
  Reset();
  totalVolume = 0;
  calibrationCount = calibrationFrames;
}

void RecordStateMachine::Reset() {
  StopRoutines();
  _AvgVol = 0;
  AudioSouceListen.Start(_Mic_Rec_Freq);
}

void RecordStateMachine::StopRecord() {
  // Set directly, because SetCurrentState would pass through Reset and start the microphone.
  state = kStopped;
  StopRoutines();
  AudioSouceListen.End();
}

void RecordStateMachine::OnFrame() {
  if (state == Calibrating) {
    Calibrate();
  } else if (state == Listen) {
    FollowUtterance();
  } else if (state == Idle && MayRecordAudio() && CalAvgVol() > _RecStartThreshold) {
    SetCurrentState(Listen);
  }
}

void RecordStateMachine::Calibrate() {
  isMax ? GetMaxVolume() : GetAverageVolume();
  if (--calibrationCount > 0) return;
  const float room = isMax ? totalVolume : totalVolume / kMeanDivisor;
  // A room peak of 0.05 gives 0.07, raised to 0.08; a peak of 0.1 gives 0.12; a peak of 0.3 is
  // held at 0.2.
  _RecStartThreshold = std::clamp(room + kThresholdMargin, kLowestThreshold, kHighestThreshold);
  SetCurrentState(Idle);
}

bool RecordStateMachine::ReadCalibrationWindow() {
  const int position = AudioSouceListen.Position();
  // Keeps the offset below from going negative: position 129 is the first that passes, and it
  // reads from 0.
  if (position <= sampleWindow) return false;
  AudioSouceListen.Read(position - sampleWindow - 1, data);
  return true;
}

void RecordStateMachine::GetMaxVolume() {
  // A frame without a full window sets the peak back to 0, so only the frames after it count.
  totalVolume = ReadCalibrationWindow() ? std::max(totalVolume, PeakOf(data)) : 0;
}

void RecordStateMachine::GetAverageVolume() {
  float sum = 0;
  if (ReadCalibrationWindow()) {
    for (float sample : data) sum += std::abs(sample);
  }
  totalVolume += std::max(sum / sampleWindow, kLowestMean);
}

float RecordStateMachine::CalAvgVol() {
  const std::optional<float> level = AudioSouceListen.Level();
  // Without a level the old value stays for FollowUtterance, while the 0 returned keeps Idle from
  // taking it for speech.
  if (level) _AvgVol = *level;
  return level.value_or(0);
}

void RecordStateMachine::BeginUtterance() {
  Silero->SpeechState("True");
  _AvgVol = 0;
  _AvgVol_Duration = _AvgVol_DurationStart;
  // Asked before Start, which could open a fresh ring that holds no lead-in.
  _Had_Rec_Secs = AudioSouceListen.IsRecording() ? kLeadInSeconds : 0;
  m_rec_start_pos = AudioSouceListen.LeadInPosition();
  AudioSouceListen.Start(_Mic_Rec_Freq);
}

void RecordStateMachine::FollowUtterance() {
  AudioSouceListen.Read(std::max<int>(0, AudioSouceListen.Position() - std::ssize(SpectsData)), SpectsData);
  if (Visualizer) Visualizer->OnAudioFrame(SpectsData);
  CalAvgVol();
  _Had_Rec_Secs += Time::Delta();
  // One loud frame restores the full second, so only unbroken quiet ends the utterance.
  _AvgVol_Duration = _AvgVol >= _RecEndThreshold ? _AvgVol_DurationStart : _AvgVol_Duration - Time::Delta();
  // With a limit of 15 this stops at 14.4 seconds, the lead-in included.
  if (_AvgVol_Duration <= 0 || _Had_Rec_Secs + kLimitMarginSeconds >= _Mic_Max_Rec_Sec)
    SetCurrentState(Speak);
}

Routine RecordStateMachine::SaveUtterance() {
  Silero->SpeechState("False");
  const Clip heard = MakeClip("audio", kFileRate, AudioSouceListen.Stretch(m_rec_start_pos, m_rec_end_pos));
  if (m_rec_end_pos < m_rec_start_pos) co_await Seconds(kWrapDelaySeconds);
  if (_Had_Rec_Secs < kShortestUtterance) {
    SetCurrentState(Idle);
    co_return;
  }
  // After 3.5 seconds with one second of closing quiet, about 3.17 seconds are kept.
  const Clip cut = ExtractClip(*heard, 0, _Had_Rec_Secs - _AvgVol_DurationStart * kDroppedShareOfSilence);
  if (SaveWav::Save(filename, *cut)) {
    Silero->OnAudioSaved(SaveWav::PathFor(filename));
  } else {
    Silero->OnAudioLost();
  }
  // The report has usually come back through SileroControl::StopRecord and set Pause already; then
  // this does nothing.
  SetCurrentState(Pause);
}

Clip RecordStateMachine::ExtractClip(const SoundClip& sourceClip, float startTime, float endTime) {
  const std::span<const float> samples = sourceClip.Samples();
  const auto at = [&](float time) {
    // Times outside the clip land on its nearest end, and an end before the start gives an empty
    // clip.
    return samples.begin() + std::clamp<ptrdiff_t>(sourceClip.Rate() * time, 0, std::ssize(samples));
  };
  return MakeClip("ExtractedClip", sourceClip.Rate(), {at(startTime), at(std::max(startTime, endTime))});
}

void RecordStateMachine::OnBackgroundChanged(bool in_background) {
  if (!IsLive()) return;
  if (in_background) {
    // Saved first, since StopRecord overwrites the state.
    BeforeState = state;
    IsPaused = true;
    StopRecord();
  } else if (std::exchange(IsPaused, false) && BeforeState != kStopped) {
    // Both requests are ones that Stop accepts. An utterance that was under way is dropped, and
    // the room is measured afresh.
    SetCurrentState(BeforeState == Pause || BeforeState == ForcePause ? ForcePause : Restart);
  }
}

}  // namespace companion
