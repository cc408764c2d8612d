#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Animator;
}

namespace companion {

class AIManager;
class AudioVisualizer;
class GetOpenAIAudio;
class RecordStateMachine;

// The chat's ears. It chooses between the phone's plug-in and our own recorder, starts listening whenever the
// brain and the pet are both idle, and hands each utterance on to be transcribed. While it is disabled it
// starts no capture.
class SileroControl : public platform::Component {
 public:
  enum class RecordType { Native, Drovia };

  platform::Handle<AudioVisualizer> Visualizer;
  platform::Handle<AIManager> _AIManager;
  platform::Handle<GetOpenAIAudio> AIAudio;
  platform::Handle<platform::Animator> PlayerAni;
  platform::Handle<RecordStateMachine> RecordControl;
  // On the very first run the pet introduces itself before it listens.
  bool AutoPrologue = false;

  // Chooses the way of recording and starts the poll. Only the first call does anything.
  void Init();
  // Does nothing without the permission, and offers the reward ad instead while that is due.
  void StartRecord();
  void StopRecord();
  // Cuts the pet short and listens at once.
  void StopSpeaking();

  bool IsRecording() const { return isRecording; }
  RecordType CurrentRecordType() const { return currentRecordType; }
  static bool IsCPUArchitecture_64();
  static std::vector<float> ConvertPCMToFloat(std::span<const int16_t> pcm);

  // What the plug-in and the recorder report: see platform::VoiceActivityPlugin.
  void SpeechState(const std::string& speaking);
  void OnAudioFrame(const std::string& base64);
  void OnAudioSaved(const std::string& path);
  // The utterance could not be saved.
  void OnAudioLost();

  void OnDestroy() override { ReleaseInstance(); }

 private:
  void UpdateState();
  void Begin();
  bool IsPetIdle() const;
  void ReleaseInstance();

  RecordType currentRecordType = RecordType::Drovia;
  bool firstInit = true;
  bool isInited = false;
  bool isRecording = false;
  bool isLoaded = false;
  std::string audioFilePath;
};

}  // namespace companion
