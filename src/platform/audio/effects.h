#pragma once

#include <functional>
#include <memory>
#include <span>

namespace platform {

// A running effect. It changes blocks of sound in place, at kOutputRate, and remembers what it needs of
// earlier blocks.
using EffectProcessor = std::function<void(std::span<float>)>;
// An effect's settings: each call starts a fresh, silent processor.
using Effect = std::function<EffectProcessor()>;

namespace effects {

// Higher or lower at the same speed. Delays the sound by about a tenth of a second.
Effect Pitch(float semitones);
Effect LowPass(float hertz);
Effect HighPass(float hertz);
Effect Gain(float decibels);
// Multiplies by a sine wave: a tremble at a few hertz, a rasp or a metal voice above that. At `depth` 1
// nothing of the plain sound is left.
Effect RingModulation(float hertz, float depth);
// Bends the pitch up and down by `semitones`, `hertz` times a second.
Effect Vibrato(float hertz, float semitones);
// Rounds the peaks off; `drive` runs from 1 (hardly) to about 10 (gravel).
Effect Overdrive(float drive);
// Repeats every `seconds`, each time weaker by `feedback`. A few milliseconds give a metallic ring.
Effect Echo(float seconds, float feedback);
// A room whose sound dies away in `seconds`; `wet` is its share of the result.
Effect Reverb(float seconds, float wet);

}  // namespace effects
}  // namespace platform
