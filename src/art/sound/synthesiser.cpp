/*
 * Renders a recipe by adding up its layers, each played as one or more copies with their own
 * start, pitch and gain. Reverb follows, then either the wrap into a loop or the tidying of the
 * ends, and the level is set last. A Generator makes one copy of a layer sample by sample, and its
 * phase and filters carry over from one sample to the next, so it has to be called in order.
 * Random choices come from seeds that start from the recipe's name, so a renamed recipe sounds
 * slightly different.
 */
#include "art/sound/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/sound/instruments.h"
#include "platform/audio/effects.h"
#include "platform/audio/filter.h"

namespace art::sound {
namespace {

using platform::Filter;
using Samples = std::vector<float>;

constexpr int kRate = platform::kOutputRate;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStrikeSeconds = 0.003f;
// Pitches and filters follow their contours once in this many samples.
constexpr int kControlPeriod = 16;
constexpr float kLoudness = 0.17f;
constexpr float kHighestPeak = 0.8f;
constexpr float kRoomSeconds = 1.1f;

// From -1 to 1, and a function of its arguments alone, so that noise can be made to repeat with a loop.
float Random(uint32_t seed, uint32_t index) {
  uint32_t x = seed * 0x9E3779B9u + index;
  x = (x ^ (x >> 16)) * 0x7FEB352Du;
  x = (x ^ (x >> 15)) * 0x846CA68Bu;
  return static_cast<float>(static_cast<int32_t>(x ^ (x >> 16))) / 0x1p31f;
}

// A random line that turns once for each whole number of `position`.
float Wander(uint32_t seed, float position) {
  // The position must not be negative, as it is cut to an unsigned whole number. At 2.25 the
  // result lies a quarter of the way from random value 2 to random value 3.
  const auto whole = static_cast<uint32_t>(position);
  return std::lerp(Random(seed, whole), Random(seed, whole + 1), position - whole);
}

// Glides evenly in pitch through value_of(0) to value_of(count - 1).
float Glide(size_t count, float progress, auto value_of) {
  // Equal steps of progress multiply the value by equal ratios, so values must be above zero and
  // count at least 1. With the values 100, 100 and 400, a progress of 0.75 gives place 1.5 and so
  // 200. At progress 1 the index is already the last, and the min below keeps its neighbour in
  // range.
  const float place = progress * (count - 1);
  const auto index = static_cast<size_t>(place);
  const float from = value_of(index), to = value_of(std::min(index + 1, count - 1));
  return from * std::pow(to / from, place - index);
}

float EnvelopeAt(const Layer& layer, float progress) {
  switch (layer.envelope) {
    case Layer::Envelope::kStruck:
      // The attack is timed in seconds, so a long layer starts as sharply as a short one. The last
      // factor brings the decay to zero at the end, which the exponential alone would not reach.
      return std::min(1.0f, progress * layer.length / kStrikeSeconds) * std::exp(-3 * progress) *
             (1 - progress);
    case Layer::Envelope::kSwell: {
      if (progress < layer.rise) return 0.5f - 0.5f * std::cos(kPi * progress / layer.rise);
      const float fallen = (progress - layer.rise) / (1 - layer.rise);
      // The square root makes the fall start late: a quarter of the way through it the level is
      // still about 0.96.
      return 0.5f + 0.5f * std::cos(kPi * fallen * std::sqrt(fallen));
    }
    case Layer::Envelope::kSteady:
      break;
  }
  return 1;
}

// The vowel must be one of the six letters, as its place among them picks the row, and the number
// runs from 0 to 2. Vowel 'o' with number 1 gives 850.
float Formant(char vowel, int number) {
  static constexpr std::string_view kVowels = "aeioum";
  static constexpr float kHertz[][3] = {{780, 1200, 2600}, {520, 1850, 2550}, {310, 2250, 3000},
                                        {500, 850, 2500},  {330, 750, 2300},  {240, 500, 1900}};
  return kHertz[kVowels.find(vowel)][number];
}

// One playing of a layer other than notes, sample by sample.
class Generator {
 public:
  // Only a reference to the layer is kept, so the layer must outlive the generator.
  Generator(const Layer& layer, float transpose, uint32_t seed)
      : layer_(layer),
        transpose_(transpose),
        seed_(seed),
        band_(Filter::Kind::kBandPass, 1, layer.sharpness) {}

  float At(int index) {
    const float time = static_cast<float>(index) / kRate;
    const float progress = std::min(1.0f, time / layer_.length);
    // A pitch of zero means that nothing is tuned yet. The test is needed because the first index
    // is not always a multiple of the period: a steady layer is begun three quarters of the way
    // in.
    if (index % kControlPeriod == 0 || hertz_ == 0) Retune(time, progress);
    phase_ += static_cast<double>(hertz_) / kRate;
    // The phase wraps after two cycles rather than one, because the rasp in Voiced tells odd
    // pulses from even ones.
    if (phase_ >= 2) phase_ -= 2;
    // The dip runs from 0 to 1, so a flutter depth of 0.4 moves the gain between 1 and 0.6.
    const float dip = 0.5f - 0.5f * std::cos(2 * kPi * layer_.flutter.hertz * time);
    return Source(index, time) * EnvelopeAt(layer_, progress) * (1 - layer_.flutter.depth * dip);
  }

 private:
  void Retune(float time, float progress) {
    float semitones = layer_.vibrato.depth * std::sin(2 * kPi * layer_.vibrato.hertz * time);
    if (layer_.source == Layer::Source::kThroat) {
      // No animal holds a pitch exactly.
      semitones += (0.15f + 1.2f * layer_.body.rasp) * Wander(seed_, time * 45);
      for (int n = 0; n < std::ssize(formants_); ++n) {
        const auto of_vowel = [&](size_t i) { return Formant(layer_.text[i], n); };
        // A larger throat resonates lower: the 780 of an 'a' becomes about 578 at size 1.35.
        formants_[n].Tune(Glide(layer_.text.size(), progress, of_vowel) / layer_.body.size);
      }
    }
    hertz_ = Glide(layer_.pitch.size(), progress, [&](size_t i) { return layer_.pitch[i]; }) * transpose_ *
             std::exp2(semitones / 12);
    if (layer_.source == Layer::Source::kNoise) band_.Tune(hertz_);
    // The cutoff follows the pitch just set, so this has to come after it. At 3000 hertz a buzz
    // would ask for 12000 and is held to 9000.
    smooth_.Tune(std::min(hertz_ * (layer_.source == Layer::Source::kNoise ? 2.5f : 4), 9000.0f));
  }

  float Source(int index, float time) {
    switch (layer_.source) {
      case Layer::Source::kTone:
        return std::sin(2 * kPi * static_cast<float>(phase_));
      case Layer::Source::kBuzz:
        return smooth_.Next(Saw());
      case Layer::Source::kNoise:
        // A narrow band holds less of the noise; this makes up for it.
        return smooth_.Next(band_.Next(Random(seed_, index))) *
               std::sqrt(kRate * layer_.sharpness / hertz_ / 4);
      default:
        return Voiced(index, time);
    }
  }

  // A sawtooth whose edge is rounded, so that it does not alias.
  float Saw() const {
    const float place = static_cast<float>(phase_ - std::floor(phase_)), step = hertz_ / kRate;
    // Each correction is above zero only within one sample's step of the edge. With a step of 0.1,
    // place 0.95 gives 0.9 - 0.25 = 0.65 and place 0.05 gives -0.65, so the jump is softened
    // evenly on both sides.
    const float after = std::max(0.0f, 1 - place / step), before = std::max(0.0f, 1 - (1 - place) / step);
    return 2 * place - 1 + after * after - before * before;
  }

  float Voiced(int index, float time) {
    const auto& body = layer_.body;
    // A rasp is every other pulse coming weaker, and an uneven rattle on top.
    const float rattle =
        0.5f * std::sin(kPi * static_cast<float>(phase_)) + 0.7f * Wander(seed_ + 1, time * 70);
    const float air =
        Saw() * (1 - body.breath) * (1 + body.rasp * rattle) + 3 * body.breath * Random(seed_, index);
    // The three resonances that make the vowel run side by side on the same input, with a little
    // of the smoothed source beneath them.
    return 0.25f * smooth_.Next(air) + 1.6f * formants_[0].Next(air) + 1.3f * formants_[1].Next(air) +
           0.5f * formants_[2].Next(air);
  }

  const Layer& layer_;
  float transpose_;
  uint32_t seed_;
  float hertz_ = 0;
  double phase_ = 0;  // in cycles, over two of them
  Filter band_;
  Filter smooth_{Filter::Kind::kLowPass, 1};
  std::array<Filter, 3> formants_{Filter(Filter::Kind::kBandPass, 1, 4),
                                  Filter(Filter::Kind::kBandPass, 1, 6),
                                  Filter(Filter::Kind::kBandPass, 1, 8)};
};

Samples PlayOnce(const Layer& layer, float transpose, uint32_t seed) {
  if (layer.source == Layer::Source::kNotes) return PlayNotes(layer, transpose);
  Generator generator(layer, transpose, seed);
  const int count = static_cast<int>(std::lround(layer.length * kRate));
  if (layer.envelope == Layer::Envelope::kSteady) {
    // The filters must enter the loop as they will leave it.
    for (int i = count * 3 / 4; i < count; ++i) generator.At(i);
  }
  Samples samples(count);
  for (int i = 0; i < count; ++i) samples[i] = generator.At(i);
  return samples;
}

void AddLayer(const Layer& layer, uint32_t seed, Samples& mix) {
  const auto& copies = layer.copies;
  for (int copy = 0; copy < copies.count; ++copy) {
    // The first copy is never shifted, so the layer begins on time. Of four random copies, the
    // second falls between 0.125 and 0.375 of the span instead of at 0.25.
    const float jitter = copies.random && copy > 0 ? 0.5f * Random(seed, 3 * copy) : 0;
    // Progress stops short of 1: four even copies over a span of one second start at 0, 0.25, 0.5
    // and 0.75.
    const float progress = (copy + jitter) / copies.count;
    const float semitones = copies.semitones * (copies.random ? Random(seed, 3 * copy + 1) : progress);
    const float unevenness = copies.random ? 0.75f + 0.25f * Random(seed, 3 * copy + 2) : 1;
    const float gain = layer.gain * std::pow(copies.fade, progress) * unevenness;
    const Samples samples = PlayOnce(layer, std::exp2(semitones / 12), seed + 7 * copy);
    const auto first = static_cast<size_t>((layer.start + progress * copies.span) * kRate);
    mix.resize(std::max(mix.size(), first + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) mix[first + i] += gain * samples[i];
  }
}

void WrapIntoLoop(Samples& mix, float seconds) {
  const auto count = static_cast<size_t>(std::lround(seconds * kRate));
  // What rings on past the end is added to the beginning, where the next round will play it. With
  // a count of 1000, sample 2300 lands on 300. A mix shorter than the loop is padded with silence
  // by the resize.
  for (size_t i = count; i < mix.size(); ++i) mix[i % count] += mix[i];
  mix.resize(count);
}

// Drops the tail that nobody would hear, and eases both ends to exactly zero.
void TidyEnds(Samples& mix) {
  const float floor = platform::PeakOf(mix) * 0.004f;
  while (!mix.empty() && std::abs(mix.back()) < floor) mix.pop_back();
  const size_t fade_in = kRate / 1000, fade_out = std::min<size_t>(kRate / 100, mix.size() / 2);
  for (size_t i = 0; i < fade_in; ++i) mix[i] *= static_cast<float>(i) / fade_in;
  for (size_t i = 0; i < fade_out; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade_out;
}

// Loudness is that of the loudest tenth of a second, without the bass that small speakers lose.
void SetLevel(Samples& mix, float level) {
  Samples heard = mix;
  platform::effects::HighPass(140)()(heard);
  constexpr size_t kWindow = kRate / 10;
  // The padding lets a window that starts near the end of the mix stay within the span.
  heard.resize(heard.size() + kWindow);
  float loudest = 0;
  for (size_t at = 0; at < mix.size(); at += kWindow / 4) {
    loudest = std::max(loudest, platform::RmsOf(std::span(heard).subspan(at, kWindow)));
  }
  // The smaller gain wins. At level 1, a loudness of 0.05 asks for 3.4, but a peak of 0.4 allows
  // only 2, which puts the peak at 0.8.
  const float gain = std::min(level * kLoudness / loudest, kHighestPeak / platform::PeakOf(mix));
  for (float& sample : mix) sample *= gain;
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
  uint32_t seed = 0;
  for (char letter : recipe.name) seed = seed * 31 + letter;
  Samples mix;
  // Steps of 1000 keep the layers' seeds apart from those of the copies, which are 7 apart.
  for (const Layer& layer : recipe.layers) AddLayer(layer, seed += 1000, mix);
  if (recipe.room > 0) {
    // The reverb works in place, so its tail needs the extra length beforehand.
    mix.resize(mix.size() + static_cast<size_t>(kRoomSeconds * kRate));
    platform::effects::Reverb(kRoomSeconds, recipe.room)()(mix);
  }
  if (recipe.loop > 0) {
    WrapIntoLoop(mix, recipe.loop);
  } else {
    TidyEnds(mix);
  }
  // This comes after the wrap, because folding the tail in can raise the peak.
  SetLevel(mix, recipe.level);
  return mix;
}

}  // namespace art::sound
