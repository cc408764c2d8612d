/*
 * Turns text into sound clips with flite or espeak-ng, scaling the 16-bit samples of both to
 * floats. A language code first becomes an espeak-ng voice name, and for the dinosaur the name
 * "en" selects flite instead. The dinosaur voice is slowed speech, resampled to raise its pitch
 * and then scaled towards one peak. Each engine is set up on first use under its own lock, which
 * is held until its synthesis ends.
 */
#include "standins/speech/synthesis.h"

#include <algorithm>

#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>

#include "platform/audio/resampler.h"

extern "C" cst_voice* register_cmu_us_slt(const char* folder);

namespace standins {
namespace {

constexpr float kFullScale = 32768;
// Played this much faster a voice seems to come from a smaller throat.
constexpr float kDinosaurPitch = 1.2f;
// Slows the speech by more than the pitch change speeds it up: 1.25 / 1.2 leaves it about 4%
// longer than plain speech.
constexpr float kDinosaurStretch = 1.25f;
constexpr int kDinosaurRate = 22050;
constexpr float kDinosaurPeak = 0.7f;
constexpr int kEspeakWordsAMinute = 165;

std::string EspeakVoice(std::string_view language) {
  static constexpr std::string_view kSameName[] = {"es", "fr", "de", "it", "pt", "pl", "tr",
                                                   "ru", "nl", "cs", "ar", "ja", "hu", "ko"};
  // Drops the region, so "pt-br" becomes "pt"; without a dash, find gives npos and the whole code
  // stays.
  language = language.substr(0, language.find('-'));
  if (language == "zh") return "cmn-latn-pinyin";
  return std::string(std::ranges::count(kSameName, language) ? language : "en");
}

// Both libraries keep their state in globals, hence the locks.
platform::Clip Flite(const std::string& text, float stretch) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  static cst_voice* const voice = (flite_init(), register_cmu_us_slt(nullptr));
  // The one voice keeps its features between calls, so the stretch is set every time; otherwise
  // plain speech would inherit the dinosaur's.
  flite_feat_set_float(voice->features, "duration_stretch", stretch);
  const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(flite_text_to_wave(text.c_str(), voice),
                                                               delete_wave);
  if (!wave) return nullptr;
  std::vector<float> samples;
  for (short sample : std::span(wave->samples, wave->num_samples)) samples.push_back(sample / kFullScale);
  return platform::MakeClip(text, wave->sample_rate, std::move(samples));
}

int CollectEspeakSamples(short* samples, int count, espeak_EVENT* events) {
  auto& collected = *static_cast<std::vector<float>*>(events->user_data);
  // espeak-ng passes null samples to mark the end of the synthesis, and returning 0 tells it to go
  // on.
  for (int i = 0; samples && i < count; ++i) collected.push_back(samples[i] / kFullScale);
  return 0;
}

platform::Clip Espeak(const std::string& text, const std::string& voice, float stretch) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  // Synchronous output plays nothing and runs the callback inside espeak_Synth, so the callback
  // can fill a vector local to this function. The result is the sample rate, or a negative number
  // on failure.
  static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0 || espeak_SetVoiceByName((voice + "+f3").c_str()) != EE_OK) return nullptr;
  espeak_SetSynthCallback(CollectEspeakSamples);
  // A longer stretch means fewer words a minute: 165 / 1.25 gives 132.
  espeak_SetParameter(espeakRATE, static_cast<int>(kEspeakWordsAMinute / stretch), 0);
  std::vector<float> samples;
  if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples) !=
      EE_OK) {
    return nullptr;
  }
  return platform::MakeClip(text, rate, std::move(samples));
}

}  // namespace

platform::Clip SpeakWithFlite(const std::string& text) { return Flite(text, 1); }

platform::Clip SpeakWithEspeak(const std::string& text, std::string_view language) {
  return Espeak(text, EspeakVoice(language), 1);
}

platform::Clip SpeakAsDinosaur(const std::string& text, std::string_view language) {
  const std::string voice = EspeakVoice(language);
  const platform::Clip plain =
      voice == "en" ? Flite(text, kDinosaurStretch) : Espeak(text, voice, kDinosaurStretch);
  if (!plain) return nullptr;
  // Declaring a rate 1.2 times the true one makes the voice higher and faster: samples made at
  // 16000 are treated as 19200.
  std::vector<float> samples =
      platform::Resample(plain->Samples(), static_cast<int>(plain->Rate() * kDinosaurPitch), kDinosaurRate);
  // The floor keeps a text with nothing to say from being turned up into a hiss.
  const float gain = kDinosaurPeak / std::max(platform::PeakOf(samples), 0.2f);
  for (float& sample : samples) sample *= gain;
  return platform::MakeClip(text, kDinosaurRate, std::move(samples));
}

}  // namespace standins
