/*
 * Builds sound effects as settings that can be started many times over. Most wrap a function of
 * one sample in EachSample, which gives each processor its own copy of the delay lines,
 * oscillators or filters captured in it. Pitch works on whole blocks instead, because its shifter
 * takes in and gives out samples at different times. State lives in the processor, so blocks must
 * reach it in order.
 */
#include "platform/audio/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <soundtouch/SoundTouch.h>

#include "platform/audio/filter.h"

namespace platform::effects {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Keeps dying feedback out of the slow, denormal range of floats.
constexpr float kAgainstDenormals = 1e-18f;

// A ring in which next_ marks both the oldest sample and the place of the next write. Reading
// Oldest before Push therefore gives a delay of the full size, while At counts back from the
// latest Push, which has age 1.
class DelayLine {
 public:
  explicit DelayLine(float samples) : samples_(std::max(1, static_cast<int>(samples))) {}

  float Oldest() const { return samples_[next_]; }
  // The input of `age` samples ago, for 1 <= age < size - 1.
  float At(float age) const {
    const size_t whole = static_cast<size_t>(age);
    // The size is added before subtracting because the indices are unsigned and would wrap below
    // zero.
    const auto back = [this](size_t n) { return samples_[(next_ + samples_.size() - n) % samples_.size()]; };
    return std::lerp(back(whole), back(whole + 1), age - whole);
  }
  void Push(float sample) {
    samples_[next_] = sample + kAgainstDenormals;
    if (++next_ == samples_.size()) next_ = 0;
  }

 private:
  std::vector<float> samples_;
  size_t next_ = 0;
};

class Oscillator {
 public:
  explicit Oscillator(float hertz) : step_(kTurn * hertz / kOutputRate) {}

  float Next() {
    phase_ += step_;
    // Keeping the phase small preserves its precision in a float. One subtraction is enough while
    // the frequency stays below kOutputRate.
    if (phase_ > kTurn) phase_ -= kTurn;
    return std::sin(phase_);
  }

 private:
  float step_;
  float phase_ = 0;
};

// Parallel damped combs make the tail, and all-passes in series thicken it.
class Room {
 public:
  explicit Room(float seconds) {
    // The lengths share no common factor, so the echoes of different combs seldom coincide. Each
    // lap loses its part of 60 dB: for a 1 s tail, 1327 samples last 0.03 s and cost 1.8 dB, a
    // feedback of 0.81.
    for (int length : {1327, 1523, 1721, 1913, 2111, 2333}) {
      combs_.push_back({DelayLine(length), DecibelsToGain(-60.0f * length / (seconds * kOutputRate))});
    }
  }

  float Next(float input) {
    float sum = 0;
    for (Comb& comb : combs_) {
      // A one-pole low-pass inside the loop takes a little more treble away on each lap, so high
      // notes die before low ones.
      comb.damped += kBrightness * (comb.line.Oldest() - comb.damped);
      comb.line.Push(input + comb.damped * comb.feedback);
      // An undamped comb multiplies the energy of its input by 1 / (1 - feedback²). The root
      // undoes that and shares the level among the combs, so a longer tail does not become much
      // louder.
      sum += comb.damped * std::sqrt((1 - comb.feedback * comb.feedback) / combs_.size());
    }
    for (DelayLine& line : diffusers_) {
      const float delayed = line.Oldest();
      // The same factor fed back and, negated, fed forward makes an all-pass: it spreads the sound
      // in time but leaves the level of every frequency as it was.
      const float fed = sum + kDiffusion * delayed;
      line.Push(fed);
      sum = delayed - kDiffusion * fed;
    }
    return sum;
  }

 private:
  static constexpr float kBrightness = 0.6f;
  static constexpr float kDiffusion = 0.6f;
  struct Comb {
    DelayLine line;
    float feedback;
    float damped = 0;
  };
  std::vector<Comb> combs_;
  std::array<DelayLine, 3> diffusers_{DelayLine(557), DelayLine(373), DelayLine(211)};
};

// An effect from a function of one sample; every processor starts from its own copy of it.
template <typename Function>
Effect EachSample(Function function) {
  // The outer copy is never run, so it stays as it was built and each processor starts with empty
  // memory.
  return [function]() -> EffectProcessor {
    return [next = function](std::span<float> block) mutable {
      for (float& sample : block) sample = next(sample);
    };
  };
}

Effect Filtered(Filter filter) {
  return EachSample([filter](float sample) mutable { return filter.Next(sample); });
}

// The shifter hands its output over in bursts. Holding this much back bridges the time between them.
constexpr size_t kPitchDelay = kOutputRate / 9;

}  // namespace

Effect Pitch(float semitones) {
  return [semitones]() -> EffectProcessor {
    // std::function needs something copyable, hence the shared pointer. Copies of one processor
    // share its shifter, while each call of the effect makes a new one.
    auto shifter = std::make_shared<soundtouch::SoundTouch>();
    shifter->setSampleRate(kOutputRate);
    shifter->setChannels(1);
    shifter->setPitchSemiTones(semitones);
    // Short pieces suit speech.
    shifter->setSetting(SETTING_SEQUENCE_MS, 30);
    shifter->setSetting(SETTING_SEEKWINDOW_MS, 12);
    shifter->setSetting(SETTING_OVERLAP_MS, 8);
    return [shifter, held_back = kPitchDelay](std::span<float> block) mutable {
      shifter->putSamples(block.data(), block.size());
      // The shifter has taken its input by now. It may return fewer samples than asked for, and
      // the rest of the block then stays silent.
      std::ranges::fill(block, 0.0f);
      // The opening silence may span blocks: of 4900 samples held back, blocks of 1024 spend four
      // whole and 804 samples of the fifth, which then receives 220.
      const size_t silent = std::min(held_back, block.size());
      held_back -= silent;
      shifter->receiveSamples(block.data() + silent, block.size() - silent);
    };
  };
}

Effect LowPass(float hertz) { return Filtered(Filter(Filter::Kind::kLowPass, hertz)); }

Effect HighPass(float hertz) { return Filtered(Filter(Filter::Kind::kHighPass, hertz)); }

Effect Gain(float decibels) {
  return EachSample([gain = DecibelsToGain(decibels)](float sample) { return sample * gain; });
}

Effect RingModulation(float hertz, float depth) {
  return EachSample([wave = Oscillator(hertz), depth](float sample) mutable {
    // At depth 0.5 the factor swings between 0 and 1, at depth 1 between -1 and 1.
    return sample * std::lerp(1.0f, wave.Next(), depth);
  });
}

Effect Vibrato(float hertz, float semitones) {
  // The pitch follows the rate at which the delay changes.
  const float swing = (std::exp2(semitones / 12) - 1) * kOutputRate / (kTurn * hertz);
  // For 5 Hz and one semitone the swing is about 83 samples, so the delay runs from 1 to about
  // 168. The 4 extra samples keep the longest delay, and its neighbour for interpolation, inside
  // the line.
  return EachSample([wave = Oscillator(hertz), line = DelayLine(2 * swing + 4), swing](float sample) mutable {
    line.Push(sample);
    return line.At(1 + swing * (1 + wave.Next()));
  });
}

Effect Overdrive(float drive) {
  // The trim offsets part of the added loudness: at drive 4 quiet sound is doubled and peaks stay
  // below 0.5. The drive must be above 0.
  return EachSample([drive, trim = 1 / std::sqrt(drive)](float x) { return std::tanh(x * drive) * trim; });
}

Effect Echo(float seconds, float feedback) {
  return EachSample([line = DelayLine(seconds * kOutputRate), feedback](float sample) mutable {
    const float result = sample + feedback * line.Oldest();
    // Storing the result rather than the input makes the echoes repeat: feedback 0.5 gives 0.5,
    // 0.25, 0.125. They die away only if its magnitude is below 1.
    line.Push(result);
    return result;
  });
}

Effect Reverb(float seconds, float wet) {
  return EachSample([room = Room(seconds), wet](float sample) mutable {
    return std::lerp(sample, room.Next(sample), wet);
  });
}

}  // namespace platform::effects
