/*
 * Decides when the chat listens and passes each finished recording on for transcription. Init
 * picks the plug-in or RecordStateMachine and starts a poll, which opens a capture when the pet
 * and the AIManager are both idle. Either source then reports through SpeechState and
 * OnAudioSaved, which move the AIManager into and out of its recording state. isRecording guards
 * against a second start, and StopRecord has to clear it before the poll can listen again.
 */
#include "companion/voice/silero_control.h"

#include "companion/chat/ai_manager.h"
#include "companion/chat/chat_control.h"
#include "companion/voice/audio_visualizer.h"
#include "companion/voice/get_open_ai_audio.h"
#include "companion/voice/record_state_machine.h"
#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/device/translations.h"
#include "platform/services/voice_plugins.h"
#include "storage/encoding/byte_text.h"

namespace companion {
namespace {

using namespace platform;
using AIState = AIManager::AIState;
using RecordStates = RecordStateMachine::RecordStates;

constexpr float kFirstPollSeconds = 0.5f;
constexpr float kPollSeconds = 0.1f;
constexpr char kPrologueKey[] = "Chat_Prologue";

// A last odd byte is dropped, and text that is not Base64 has no samples.
std::vector<int16_t> DecodeFrame(const std::string& base64) {
  std::vector<int16_t> pcm;
  try {
    const quorvex::Bytes bytes = quorvex::BytesProcessing::FromBase64String(base64);
    // The low byte comes first: 0x34 followed by 0x12 gives 0x1234.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      pcm.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
  } catch (const std::invalid_argument& error) {
    LogWarning("An audio frame was dropped: {}", error.what());
  }
  return pcm;
}

}  // namespace

bool SileroControl::IsCPUArchitecture_64() {
  const auto* plugin = Engine::Find<VoiceActivityPlugin>();
  const std::vector<std::string> abis = plugin ? plugin->SupportedAbis() : std::vector<std::string>();
  // Only the first entry counts. Without the plug-in the list is empty, and the choice falls on
  // RecordControl.
  return !abis.empty() && abis.front() == "arm64-v8a";
}

std::vector<float> SileroControl::ConvertPCMToFloat(std::span<const int16_t> pcm) {
  std::vector<float> samples;
  // Maps -32768 to -1 and 16384 to 0.5; the top value, 32767, stays just below 1.
  for (int16_t sample : pcm) samples.push_back(sample / 32768.0f);
  return samples;
}

void SileroControl::Init() {
  if (std::exchange(isLoaded, true)) return;
  if (IsCPUArchitecture_64()) {
    currentRecordType = RecordType::Native;
    VoiceActivityPlugin& plugin = Service<VoiceActivityPlugin>();
    // Only the plug-in needs subscriptions, as RecordControl calls the same methods directly.
    plugin.SpeechState.Subscribe(*this, std::bind_front(&SileroControl::SpeechState, this));
    plugin.OnAudioFrame.Subscribe(*this, std::bind_front(&SileroControl::OnAudioFrame, this));
    plugin.OnAudioSaved.Subscribe(*this, std::bind_front(&SileroControl::OnAudioSaved, this));
  } else {
    RecordControl->SetEnabled(true);
    RecordControl->SetCurrentState(RecordStates::Pause);
  }
  Every("UpdateState", kFirstPollSeconds, kPollSeconds, [this] { UpdateState(); });
}

void SileroControl::UpdateState() {
  if (!IsEnabled() || !IsPetIdle() || _AIManager->CurrentState() != AIState::Null) return;
  // Used up only once the checks above have passed, so a busy pet delays the first start but does
  // not lose it.
  if (std::exchange(firstInit, false)) {
    Begin();
  } else if (isInited && !isRecording) {
    StartRecord();
  }
}

void SileroControl::Begin() {
  if (!AutoPrologue || Prefs().GetInt(kPrologueKey) != 0) return StartRecord();
  // Stored before the pet speaks, so the introduction is not repeated even if it is cut short.
  Prefs().SetInt(kPrologueKey, 1);
  _AIManager->SpeakOut(Translate("Info_Prologue"), 0, "", nullptr);
  // No capture starts here; this lets the poll open one when the introduction is over.
  if (MayRecordAudio()) isInited = true;
}

bool SileroControl::IsPetIdle() const {
  return PlayerAni && PlayerAni->Current().tag == "Idle" && !PlayerAni->InTransition();
}

void SileroControl::StartRecord() {
  if (!IsEnabled() || !MayRecordAudio()) return;
  // Set before the ad check, so that the poll comes back here every tenth of a second until the ad
  // is no longer due.
  isInited = true;
  if (_AIManager->CanShowChatRewardAds()) {
    if (ChatControl::Instance) ChatControl::Instance->Panel_ContinueChat->SetActive(true);
    return;
  }
  if (std::exchange(isRecording, true)) return;
  if (currentRecordType == RecordType::Native) {
    Service<VoiceActivityPlugin>().startRecordingStatic();
  } else {
    RecordControl->SetCurrentState(RecordStates::Calibrating);
  }
}

void SileroControl::StopRecord() {
  if (!isInited) return;
  // Lets the poll start a new capture as soon as the chat is idle again.
  isRecording = false;
  if (currentRecordType == RecordType::Native) {
    Service<VoiceActivityPlugin>().stopRecordingStatic();
  } else {
    // An utterance still being followed is given up here without being saved.
    RecordControl->SetCurrentState(RecordStates::Pause);
  }
}

void SileroControl::StopSpeaking() {
  _AIManager->StopChat(false);
  StartRecord();
}

void SileroControl::ReleaseInstance() {
  if (currentRecordType == RecordType::Native) Service<VoiceActivityPlugin>().releaseInstance();
}

void SileroControl::SpeechState(const std::string& speaking) {
  // Only the beginning of speech matters here; its end arrives through OnAudioSaved or
  // OnAudioLost.
  if (speaking == "True" && _AIManager->CurrentState() == AIState::Null) _AIManager->StartRecord();
}

void SileroControl::OnAudioFrame(const std::string& base64) {
  // Frames outside a recording are dropped before the cost of decoding them.
  if (_AIManager->CurrentState() != AIState::Record || !Visualizer) return;
  Visualizer->OnAudioFrame(ConvertPCMToFloat(DecodeFrame(base64)));
}

void SileroControl::OnAudioSaved(const std::string& path) {
  // The capture has ended whether or not anyone still wants it, and the poll must know.
  StopRecord();
  // The chat may have moved on while the file was being written, and such a recording is not sent.
  if (_AIManager->CurrentState() != AIState::Record) return;
  _AIManager->EndRecord();
  audioFilePath = path;
  if (std::optional<std::string> bytes = ReadFile(path)) return AIAudio->SendFile(std::move(*bytes));
  LogWarning("The recording {} cannot be read", path);
  _AIManager->SendMessageByAudio("The recording cannot be read", /*isError=*/true);
}

void SileroControl::OnAudioLost() {
  StopRecord();
  // The poll waits for the Null state, so a chat left in Record would keep it from listening
  // again.
  if (_AIManager->CurrentState() == AIState::Record) _AIManager->RestartChat();
}

}  // namespace companion
