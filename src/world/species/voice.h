#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace world {

// The indices of Creature::source.
enum Source { kVoiceSource, kBodySource, kWindSource };

// Where a creature is when it makes a sound. In the shallows it is both on water and on ground.
enum class Footing { kUnderWater, kShallows, kAfloat, kGround, kAir };
inline constexpr int kFootingCount = 5;

// A value is drawn from it each time.
struct Span {
  constexpr Span(double only) : Span(only, only) {}  // NOLINT(google-explicit-constructor)
  constexpr Span(double from, double to) : low(static_cast<float>(from)), high(static_cast<float>(to)) {}

  float low;
  float high;
};

struct Shot {
  std::string clip;  // the name of a clip of the species; empty is silence
  Span volume = 1;
};
// One of them is drawn.
using Shots = std::vector<Shot>;

struct SoundEvent {
  std::string_view name;
  Source source = kVoiceSource;
  Span pitch = 1;
  std::array<Shots, kFootingCount> shots{};  // by Footing
};

// All that a species can sound like.
struct Voice {
  std::vector<SoundEvent> events;
  std::vector<std::string> pain;  // one is drawn for each contact

  // Null for an event that it lacks.
  const SoundEvent* Find(std::string_view event) const;
  // Of every clip that it may play, the clips of blows among them; each once.
  std::vector<std::string> ClipNames() const;
};

// The voice of a bone-binding class, such as "Rex" or "Ptera", which the other classes borrow. Throws
// std::out_of_range when there is none.
const Voice& VoiceOf(std::string_view name);

}  // namespace world
