#pragma once

#include <string>
#include <vector>

namespace art::sound {

// Frequencies in hertz, spread evenly over a layer's length; the layer glides from each to the next.
using Contour = std::vector<float>;

enum class Instrument { kMarimba, kKalimba, kBell, kPluck, kBass, kFlute, kHorn, kWood };

// One ingredient of a sound. Start from one of the functions below and chain the adjustments:
//   Tone({300, 900}, 0.1).At(0.2).Gain(0.5).Repeat(3, 0.12)
// Times are in seconds. Unless told otherwise a layer is struck: it starts at once and dies away.
struct Layer {
  enum class Source { kTone, kBuzz, kNoise, kThroat, kNotes };
  enum class Envelope { kStruck, kSwell, kSteady };
  struct Modulation {
    float hertz = 0;
    float depth = 0;
  };

  Layer At(float seconds) const;
  Layer Gain(float factor) const;
  // Rises for `rise` of its length (0 to 1) and falls smoothly for the rest.
  Layer Swell(float rise = 0.3f) const;
  // Even from start to end, for loops. A tone must fit the loop a whole number of times.
  Layer Steady() const;
  Layer Vibrato(float hertz, float semitones) const;
  // `depth` 1 dips to silence.
  Layer Flutter(float hertz, float depth) const;
  // `count` times in all; each is `semitones` higher and `fade` times as loud as the one before.
  Layer Repeat(int count, float every, float semitones = 0, float fade = 1) const;
  // `count` times at random within `seconds`, up to `semitones` off, fading to `fade` by the end.
  Layer Scatter(int count, float seconds, float semitones, float fade = 1) const;
  // For a throat: `size` 1 is a grown person, 0.6 a small animal, 2 a huge one. The others run from 0 to 1.
  Layer Body(float size, float rasp = 0, float breath = 0.05f) const;

  Source source;
  Contour pitch;
  float length;
  float start = 0;
  float gain = 1;
  Envelope envelope = Envelope::kStruck;
  float rise = 0;
  Modulation vibrato;
  Modulation flutter;
  struct {
    int count = 1;
    float span = 0;
    float semitones = 0;
    float fade = 1;
    bool random = false;
  } copies;
  float sharpness = 1;
  std::string text;  // vowels or notes
  struct {
    float size = 1;
    float rasp = 0;
    float breath = 0.05f;
  } body;
  Instrument instrument = Instrument::kMarimba;
};

// A pure tone.
Layer Tone(Contour pitch, float length);
// A mellow, reedy tone.
Layer Buzz(Contour pitch, float length);
// Noise around a frequency; `sharpness` runs from 0.5 (a wide hiss) to about 20 (nearly a whistle).
Layer Noise(Contour centre, float length, float sharpness = 1);
// A voice gliding through `vowels`: any of "aeiou", and "m" for a closed mouth.
Layer Throat(Contour pitch, float length, std::string vowels);
// One word for each `step`: a note ("C5", "F#4", "Bb3"), a chord ("C4+E4"), "-" to hold or "." to rest.
// Bar lines ("|") are for the reader.
Layer Notes(Instrument instrument, std::string notes, float step);

struct Recipe {
  std::string name;
  std::vector<Layer> layers;
  // Every sound is brought to one loudness, then multiplied by this.
  float level = 1;
  // The share of reverberation, from 0 to 1.
  float room = 0;
  // Above 0 the sound is a loop of that many seconds: what rings past its end is heard at its start.
  float loop = 0;
};

}  // namespace art::sound
