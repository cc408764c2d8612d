/*
 * Turns lines of written notes into samples. PlayNotes splits a layer's text into steps, works out
 * how long each chord is held and calls AddNote for each of its notes. Hertz gives the pitch and
 * TimbreOf the instrument's mixture of partials, which AddNote sums into the shared track as dying
 * sine waves.
 */
#include "art/sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>
#include <utility>

#include "platform/audio/clip.h"

namespace art::sound {
namespace {

constexpr float kRate = platform::kOutputRate;
constexpr float kHighestPartial = 9000;
constexpr float kInaudible = 1e-3f;

struct Partial {
  float ratio;
  float gain;
  float ring;  // seconds in which it falls to a third
};

struct Timbre {
  float attack;
  float release;  // seconds of fading once the note's time is up
  std::vector<Partial> partials;
};

const Timbre& TimbreOf(Instrument instrument) {
  static const Timbre kTimbres[] = {
      /* marimba */ {0.002f, 0.5f, {{1, 1, 0.22f}, {4, 0.28f, 0.05f}, {9.8f, 0.06f, 0.015f}}},
      /* kalimba */ {0.002f, 0.8f, {{1, 1, 0.4f}, {2, 0.1f, 0.2f}, {5.9f, 0.14f, 0.03f}}},
      /* bell */ {0.002f, 0.8f, {{1, 1, 0.35f}, {2, 0.25f, 0.2f}, {3, 0.12f, 0.1f}, {5.4f, 0.06f, 0.04f}}},
      /* pluck */
      {0.003f,
       0.25f,
       {{1, 1, 0.35f}, {2, 0.5f, 0.2f}, {3, 0.3f, 0.11f}, {4, 0.14f, 0.07f}, {5, 0.08f, 0.04f}}},
      /* bass */ {0.006f, 0.12f, {{1, 1, 0.5f}, {2, 0.55f, 0.3f}, {3, 0.25f, 0.15f}, {4, 0.1f, 0.08f}}},
      /* flute */ {0.035f, 0.1f, {{1, 0.7f, 2}, {2, 0.14f, 1.5f}, {3, 0.06f, 1}}},
      /* horn */
      {0.025f, 0.09f, {{1, 0.55f, 2}, {2, 0.4f, 1.5f}, {3, 0.28f, 1}, {4, 0.15f, 0.7f}, {5, 0.07f, 0.5f}}},
      /* wood */ {0.001f, 0.12f, {{1, 1, 0.025f}, {2.6f, 0.4f, 0.012f}}},
  };
  // The table is indexed by the enum's value, so its rows must keep the order of Instrument.
  return kTimbres[static_cast<int>(instrument)];
}

float Hertz(std::string_view note) {
  constexpr int kConcertA = 57;
  // The last character is the octave, a single digit. A4 is 9 + 12 * 4 = 57, which gives 440 Hz;
  // C4 is 48, nine semitones lower, or about 261.6 Hz.
  return 440 * std::exp2((PitchClass(note) + 12 * (note.back() - '0') - kConcertA) / 12.0f);
}

void AddNote(const Timbre& timbre, float hertz, float start, float held, std::vector<float>& track) {
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>((held + timbre.release) * kRate);
  // Only ever grows the track, so a short note leaves the tail of a longer one intact.
  track.resize(std::max(track.size(), first + count));
  const float attack_step = 1 / (timbre.attack * kRate);
  const float release_step = 1 / (timbre.release * kRate);
  for (const Partial& partial : timbre.partials) {
    if (hertz * partial.ratio > kHighestPartial) continue;
    // A dying sine wave by recurrence, which is many times faster than calling sin and exp.
    const double angle = 2 * std::numbers::pi * hertz * partial.ratio / kRate;
    const double decay = std::exp(-1 / (partial.ring * kRate));
    const double pull = 2 * decay * std::cos(angle), drag = decay * decay;
    double now = 0, next = partial.gain * decay * std::sin(angle);
    // The number of samples until the partial falls to kInaudible: about 6.9 times its ring for a
    // gain of 1, so 1.5 seconds for the marimba's first. Gains must be above kInaudible, or the
    // logarithm turns negative.
    const auto audible = static_cast<size_t>(partial.ring * kRate * std::log(partial.gain / kInaudible));
    for (size_t i = 0; i < std::min(count, audible); ++i) {
      // The smallest of full volume, the rising attack and the falling release wins. `i` stays
      // below `count`, so the unsigned subtraction cannot wrap.
      track[first + i] += now * std::min({1.0f, i * attack_step, (count - i) * release_step});
      now = std::exchange(next, pull * next - drag * now);
    }
  }
}

}  // namespace

int PitchClass(std::string_view name) {
  // The letter's place in the string is its semitone: C is 0, E 4, F 5 and B 11. A flat can go
  // below 0: Cb is -1, so Cb4 comes out as B3.
  const int natural = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
  return natural + name.substr(1).starts_with('#') - name.substr(1).starts_with('b');
}

std::string NoteName(int semitones) {
  static constexpr const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  // Undoes the numbering in Hertz: 57 gives A4. It expects a number of 0 or more, and names black
  // keys as sharps.
  return kNames[semitones % 12] + std::to_string(semitones / 12);
}

std::vector<float> PlayNotes(const Layer& layer, float transpose) {
  std::istringstream text(layer.text);
  std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
  // Bar lines take no time, so a hold carries on across them. With a length of 0.25, "C4 - | - E4"
  // holds C4 for 0.75 seconds and starts E4 right then.
  std::erase(words, "|");
  std::vector<float> track;
  for (size_t step = 0; step < words.size(); ++step) {
    // Holds are counted from the note before them, so a "-" after a rest stays silent. Rests at
    // the end add nothing to the track.
    if (words[step] == "." || words[step] == "-") continue;
    size_t held = 1;
    while (step + held < words.size() && words[step + held] == "-") ++held;
    std::istringstream chord(words[step]);
    for (std::string note; std::getline(chord, note, '+');) {
      AddNote(TimbreOf(layer.instrument), Hertz(note) * transpose, step * layer.length, held * layer.length,
              track);
    }
  }
  return track;
}

}  // namespace art::sound
