#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"

// Two plug-ins that a phone may offer. Each is a service that exists only where one was provided, so look
// for it with Engine::Find. They report on the main thread.
namespace platform {

// Records the microphone, notices speech and saves each utterance.
class VoiceActivityPlugin {
 public:
  virtual ~VoiceActivityPlugin() = default;

  // The device's processor interfaces, best first, such as "arm64-v8a".
  virtual std::vector<std::string> SupportedAbis() const = 0;
  virtual void startRecordingStatic() = 0;
  virtual void stopRecordingStatic() = 0;
  virtual void releaseInstance() = 0;

  // "True" when speech starts and "False" when it ends.
  Event<const std::string&> SpeechState;
  // Base64 text of little-endian 16-bit samples.
  Event<const std::string&> OnAudioFrame;
  // The full path of a WAV file.
  Event<const std::string&> OnAudioSaved;
  Event<const std::string&> OnStartRecord;
  Event<const std::string&> OnStopRecord;
};

// Turns text into a WAV file, on the device.
class SpeechPlugin {
 public:
  virtual ~SpeechPlugin() = default;

  virtual void InitTextToSpeech() = 0;
  // Takes the place of a text that is still being worked on.
  virtual void StartSynthesizeToFile(const std::string& text, const std::string& path) = 0;
  // No report follows for the text that was being worked on.
  virtual void StopTextToSpeech() = 0;

  // "Success" when it can speak.
  Event<const std::string&> onInitResult;
  Event<const std::string&> onSynthesisBegin;
  Event<const std::string&> onSynthesizeStart;
  Event<const std::string&> onSynthesizeDone;
  Event<const std::string&> onSynthesizeError;
};

}  // namespace platform
