#include "standins/speech/recogniser.h"

#include <algorithm>
#include <random>
#include <sstream>

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/audio/resampler.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "standins/chat/words.h"
#include "standins/speech/language_model.h"

namespace standins {
namespace {

constexpr int kModelRate = 16000;
constexpr char kModels[] = SPEECH_MODELS "/en-us/";
constexpr float kPhraseWeight = 0.9f;
// The model has never heard true silence.
constexpr float kHiss = 0.0005f;
constexpr float kSpeechPeak = 0.5f;
constexpr float kQuietestSpeech = 0.02f;

std::string PhraseModel() {
  std::vector<std::vector<std::string>> sentences;
  std::istringstream lines(platform::ReadAsset("standins/phrases.txt").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    for (const std::string& sentence : ExpandChoices(line)) sentences.push_back(SplitWords(sentence));
  }
  return sentences.empty() ? "" : BuildLanguageModel(sentences);
}

// The library reads models only by path, so the text goes through a file in memory.
ngram_model_t* ReadModelText(const std::string& text, cmd_ln_t* config, logmath_t* logs) {
  const int file = memfd_create("phrases", MFD_CLOEXEC);
  if (file < 0) return nullptr;
  ngram_model_t* model = nullptr;
  if (!text.empty() && write(file, text.data(), text.size()) == std::ssize(text)) {
    model = ngram_model_read(config, ("/proc/self/fd/" + std::to_string(file)).c_str(), NGRAM_ARPA, logs);
  }
  close(file);
  return model;
}

// The model tells hissing sounds by a band that a narrow recording lacks. A zero after each sample mirrors
// the top of what there is into that band, so that it at least swells and fades with them.
std::vector<float> AtModelRate(const platform::SoundClip& utterance) {
  const std::span<const float> samples = utterance.Samples();
  if (utterance.Rate() >= kModelRate) return platform::Resample(samples, utterance.Rate(), kModelRate);
  std::vector<float> spaced(2 * samples.size());
  for (size_t i = 0; i < samples.size(); ++i) spaced[2 * i] = samples[i];
  return platform::Resample(spaced, 2 * utterance.Rate(), kModelRate);
}

std::vector<int16_t> PrepareSamples(const platform::SoundClip& utterance) {
  const std::vector<float> samples = AtModelRate(utterance);
  const float gain = kSpeechPeak / platform::PeakOf(samples);
  std::minstd_rand random;
  std::uniform_real_distribution<float> hiss(-kHiss, kHiss);
  std::vector<int16_t> prepared;
  for (float sample : samples)
    prepared.push_back(static_cast<int16_t>((sample * gain + hiss(random)) * 32767));
  return prepared;
}

}  // namespace

struct Recogniser::Decoder {
  Decoder() {
    err_set_logfp(nullptr);
    const std::string models = kModels;
    // The recordings are dull, so the later passes trust the language more than they do by default.
    config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (models + "en-us").c_str(), "-dict",
                         (models + "cmudict-en-us.dict").c_str(), "-fwdflatlw", "12", "-bestpathlw", "14",
                         "-maxhmmpf", "5000", nullptr);
    sphinx = config ? ps_init(config) : nullptr;
    // Many speakers say this vowel far forward, and the dictionary then hears a name.
    if (sphinx) ps_add_word(sphinx, "blue(2)", "B L IY UW", /*update=*/FALSE);
    ready = sphinx && LoadLanguage(models + "en-us.lm.bin");
    if (!ready) platform::LogError("The speech models in {} cannot be loaded", models);
  }

  ~Decoder() {
    ps_free(sphinx);
    cmd_ln_free_r(config);
  }

  bool LoadLanguage(const std::string& general_path) {
    logmath_t* logs = ps_get_logmath(sphinx);
    ngram_model_t* models[] = {ngram_model_read(config, general_path.c_str(), NGRAM_AUTO, logs),
                               ReadModelText(PhraseModel(), config, logs)};
    char general[] = "general", phrases[] = "phrases";
    char* names[] = {general, phrases};
    const float weights[] = {1 - kPhraseWeight, kPhraseWeight};
    ngram_model_t* blend =
        models[0] && models[1] ? ngram_model_set_init(config, models, names, weights, 2) : nullptr;
    const bool loaded =
        blend && ps_set_lm(sphinx, "blend", blend) == 0 && ps_set_search(sphinx, "blend") == 0;
    for (ngram_model_t* model : {models[0], models[1], blend}) ngram_model_free(model);
    return loaded;
  }

  cmd_ln_t* config = nullptr;
  ps_decoder_t* sphinx = nullptr;
  bool ready = false;
};

Recogniser::Recogniser() = default;

Recogniser::~Recogniser() = default;

std::optional<std::string> Recogniser::Recognise(const platform::SoundClip& utterance) {
  if (platform::PeakOf(utterance.Samples()) < kQuietestSpeech) return "";
  const std::vector<int16_t> samples = PrepareSamples(utterance);
  const std::lock_guard lock(mutex_);
  if (!decoder_) decoder_ = std::make_unique<Decoder>();
  if (!decoder_->ready) return std::nullopt;
  ps_decoder_t* sphinx = decoder_->sphinx;
  // A new stream forgets the noise of earlier utterances, and a whole utterance is normalised by itself.
  ps_start_stream(sphinx);
  if (ps_start_utt(sphinx) < 0) return std::nullopt;
  ps_process_raw(sphinx, samples.data(), samples.size(), /*no_search=*/FALSE, /*full_utt=*/TRUE);
  ps_end_utt(sphinx);
  const char* words = ps_get_hyp(sphinx, nullptr);
  return words ? words : "";
}

}  // namespace standins
