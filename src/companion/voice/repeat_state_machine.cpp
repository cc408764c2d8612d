/*
 * Runs a loop that records what is said near the device and plays it back. PlayAction waits until
 * the pet can speak, Idle compares the microphone with the learnt room level, Listen follows the
 * utterance and Speak plays it before returning to Idle. OnFrame drives the loop, and
 * SetCurrentState and Enter pass the ring positions and the player from one state to the next. The
 * microphone stays open during playback, so Idle has to wait until the output has died away, or
 * the loop would answer itself.
 */
#include "companion/voice/repeat_state_machine.h"

#include <numeric>

#include "platform/core.h"
#include "platform/device/device.h"

namespace companion {
namespace {

using namespace platform;
using enum RepeatStateMachine::RepeatStates;

constexpr float kDeafAfterIdleSeconds = 0.5f;
constexpr float kLevelWindowSeconds = 0.5f;
constexpr float kRestAfterSpeakingSeconds = 1;
constexpr int kPlaybackRate = 10000;
constexpr int kSpectrumBands = 64;
constexpr int kEdgeBands = 4;
constexpr float kQuietOutput = 0.01f;
// The state, which a component's own Stop would otherwise hide.
constexpr auto kStopped = RepeatStateMachine::RepeatStates::Stop;

}  // namespace

void RepeatStateMachine::OnCreate() {
  Service<Device>().background_changed.Subscribe(*this, [this](bool away) { OnBackgroundChanged(away); });
}

void RepeatStateMachine::OnEnable() {
  PlayerAni = Find<TalkingPet>();
  // The pet is left alone until the first frame: it may not have been set up yet.
  state = PlayAction;
}

void RepeatStateMachine::OnDisable() {
  LogInfo("The repeat loop is switched off");
  // Looks at the state before StopRecord overwrites it; in the other states the pet's flags are
  // already off.
  if (state == Listen || state == Speak) ShowPet(false, false);
  StopRecord();
}

void RepeatStateMachine::SetCurrentState(RepeatStates next) {
  if (next == state) return;
  // The end is taken before Enter, because PlayBack copies the stretch as soon as it runs.
  if (state == Listen) m_rec_end_pos = AudioSouceListen.Position();
  if (state == Speak) output_.reset();
  state = next;
  Enter();
}

void RepeatStateMachine::Enter() {
  ShowPet(state == Listen, state == Speak);
  // The level has to start at 0: while Idle is still deaf CalAvgVol leaves it alone, and an old
  // loud value would start Listen at once.
  _AvgVol = 0;
  AudioSoucePlay->Stop();
  switch (state) {
    case Idle:
      if (!MayRecordAudio()) return SetCurrentState(kStopped);
      IdleStartTime = Time::Now();
      return Reset();
    case Listen:
      _AvgVol_Duration = _AvgVol_DurationStart;
      // Read before Start, since a ring opened only now has no lead-in to count.
      _Had_Rec_Secs = AudioSouceListen.IsRecording() ? kLeadInSeconds : 0;
      m_rec_start_pos = AudioSouceListen.LeadInPosition();
      return AudioSouceListen.Start(_Mic_Rec_Freq);
    case Speak:
      // The id lets FollowPlayback tell a clip that has not started yet from one that has ended.
      playback_ = Run(PlayBack());
      return;
    case PlayAction:
      return;
    case kStopped:
      return Reset();
  }
}

void RepeatStateMachine::Reset() {
  StopRoutines();
  AudioSoucePlay->clip = nullptr;
  AudioSouceListen.Start(_Mic_Rec_Freq);
}

void RepeatStateMachine::StopRecord() {
  // Bypasses SetCurrentState, whose Enter would call Reset and open the microphone again.
  state = kStopped;
  StopRoutines();
  output_.reset();
  if (AudioSoucePlay) {
    AudioSoucePlay->Stop();
    AudioSoucePlay->clip = nullptr;
  }
  if (AudioSouceListen.IsRecording()) LogInfo("End Reocrd");
  AudioSouceListen.End();
}

void RepeatStateMachine::ShowPet(bool listening, bool speaking) {
  if (!PlayerAni) return;
  PlayerAni->SetListenState(listening);
  PlayerAni->SetSpeakState(speaking);
}

void RepeatStateMachine::OnFrame() {
  if (state == Idle && MayRecordAudio() && AudioSouceListen.IsRecording()) {
    CalAvgVol(/*setCurrent=*/true);
    if (_RecCurrent < _AvgVol) SetCurrentState(Listen);
  } else if (state == Listen) {
    FollowUtterance();
  } else if (state == Speak) {
    FollowPlayback();
  } else if (state == PlayAction && PlayerAni && PlayerAni->IsCanSpeak()) {
    // The loop begins here after OnEnable, and again after an utterance was given up because the
    // pet became busy.
    SetCurrentState(Idle);
  }
}

void RepeatStateMachine::CalAvgVol(bool setCurrent) {
  if (setCurrent && Time::Now() - IdleStartTime < kDeafAfterIdleSeconds) return;
  const std::optional<float> level = AudioSouceListen.Level();
  if (!level) return;
  _AvgVol = *level;
  // The loudest level of each half second is gathered first; the frame after that stores it in the
  // ring of five and starts the next window.
  if (ArrayTime < kLevelWindowSeconds) {
    ArrayTime += Time::Delta();
    if (_AvgVol >= _RecLowLimit) MaxAvgVol = std::max(MaxAvgVol, _AvgVol);
    return;
  }
  ArrayIndex = (ArrayIndex + 1) % _RecArray.size();
  // Restarting from _RecLowLimit keeps a silent window from storing less than that limit.
  _RecArray[ArrayIndex] = std::exchange(MaxAvgVol, _RecLowLimit);
  ArrayTime = 0;
  // Peaks of 0.05, 0.05, 0.05, 0.05 and 0.1 give a level of 0.06. During Listen the peaks are
  // stored but the level stands still, so the speaker's own voice does not raise the mark that
  // ends the utterance.
  if (setCurrent) _RecCurrent = std::accumulate(_RecArray.begin(), _RecArray.end(), 0.0f) / _RecArray.size();
}

void RepeatStateMachine::FollowUtterance() {
  // The pet may become busy in the middle of an utterance, which is then dropped without being
  // played.
  if (!PlayerAni || !PlayerAni->IsCanSpeak()) return SetCurrentState(PlayAction);
  CalAvgVol(/*setCurrent=*/false);
  _Had_Rec_Secs += Time::Delta();
  // Any frame at or above the room's level starts the 0.8 seconds of quiet again.
  _AvgVol_Duration = _AvgVol >= _RecCurrent ? _AvgVol_DurationStart : _AvgVol_Duration - Time::Delta();
  if (_AvgVol_Duration <= 0 || _Had_Rec_Secs + kLimitMarginSeconds >= _Mic_Max_Rec_Sec)
    SetCurrentState(Speak);
}

Routine RepeatStateMachine::PlayBack() {
  _Had_Ply_Secs = 0;
  // From the start, so that it sees the effect's echoes too.
  output_.emplace();
  AudioSoucePlay->clip =
      MakeClip("audio", kPlaybackRate, AudioSouceListen.Stretch(m_rec_start_pos, m_rec_end_pos));
  if (m_rec_end_pos < m_rec_start_pos) co_await Seconds(kWrapDelaySeconds);
  AudioSoucePlay->Play();
}

void RepeatStateMachine::FollowPlayback() {
  // While PlayBack waits for a wrapped stretch the player is silent, which would otherwise be
  // taken for the end of the clip.
  if (IsRunning(playback_)) return;
  // An utterance of 3 seconds with 0.8 seconds of quiet is cut at about 2.73.
  const float cut = _Had_Rec_Secs - _AvgVol_DurationStart * kDroppedShareOfSilence;
  if (_Had_Ply_Secs < cut) {
    // A clip that is empty or short would never get as far as the cut.
    _Had_Ply_Secs = AudioSoucePlay->IsPlaying() ? AudioSoucePlay->PlayTime() : cut;
    return;
  }
  AudioSoucePlay->Stop();
  // From here the same counter times the rest: with a cut at 2.73 the loop returns to Idle after
  // 3.73 at the earliest, and later if the effect still sounds.
  _Had_Ply_Secs += Time::Delta();
  if (_Had_Ply_Secs - kRestAfterSpeakingSeconds >= cut && IsOutputQuiet()) SetCurrentState(Idle);
}

// Adds the first four and the last four of the 64 bands. It needs output_, which PlayBack fills
// and which lasts until Speak is left.
bool RepeatStateMachine::IsOutputQuiet() const {
  std::array<float, kSpectrumBands> spectrum;
  output_->Spectrum(spectrum, SpectrumWindow::kRectangular);
  float sum = 0;
  for (int i = 0; i < kEdgeBands; ++i) sum += spectrum[i] + spectrum[kSpectrumBands - 1 - i];
  return sum < kQuietOutput;
}

void RepeatStateMachine::OnBackgroundChanged(bool in_background) {
  if (!IsLive()) return;
  if (in_background) {
    IsPaused = true;
    LogInfo(" ======= Enter Pause");
    StopRecord();
  } else if (std::exchange(IsPaused, false)) {
    LogInfo(" ======= Exit Pause");
    // Whatever it was doing before, the loop resumes in Idle, and Enter clears the listening and
    // speaking flags that StopRecord left on the pet.
    SetCurrentState(Idle);
  }
}

}  // namespace companion
