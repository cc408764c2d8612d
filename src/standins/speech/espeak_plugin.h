#pragma once

#include <memory>

#include "platform/audio/clip.h"
#include "platform/scene/engine.h"
#include "platform/scene/worker.h"
#include "platform/services/voice_plugins.h"

namespace standins {

// Stands in for a phone's own speech synthesis: espeak-ng, in the app's language, on a worker.
class EspeakPlugin : public platform::SpeechPlugin, public platform::System {
 public:
  void InitTextToSpeech() override { onInitResult.Raise("Success"); }
  void StartSynthesizeToFile(const std::string& text, const std::string& path) override;
  void StopTextToSpeech() override { speech_.reset(); }

  void BeginFrame() override;

 private:
  platform::Job job_;
  std::shared_ptr<platform::Clip> speech_;
  std::string path_;
};

}  // namespace standins
