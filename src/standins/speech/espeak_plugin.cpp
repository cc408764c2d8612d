#include "standins/speech/espeak_plugin.h"

#include "platform/audio/codec.h"
#include "platform/device/files.h"
#include "platform/device/translations.h"
#include "standins/speech/synthesis.h"

namespace standins {

void EspeakPlugin::StartSynthesizeToFile(const std::string& text, const std::string& path) {
  const std::string language = platform::Service<platform::Translations>().Language();
  path_ = path;
  speech_ = std::make_shared<platform::Clip>();
  job_ =
      platform::Job::Start([speech = speech_, text, language] { *speech = SpeakWithEspeak(text, language); });
  onSynthesizeStart.Raise(text);
}

// The file is written here, so that a text that was stopped or replaced never touches it.
void EspeakPlugin::BeginFrame() {
  if (!speech_ || !job_.IsDone()) return;
  const platform::Clip speech = *std::exchange(speech_, nullptr);
  const bool saved = speech && platform::SaveFile(path_, platform::EncodeWav(*speech));
  (saved ? onSynthesizeDone : onSynthesizeError).Raise(path_);
}

}  // namespace standins
