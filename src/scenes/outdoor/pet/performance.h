#pragma once

#include <optional>
#include <variant>

#include "platform/render/particles.h"
#include "scenes/outdoor/pet/actor.h"

namespace scenes::outdoor {

class PropShow;

// Something that happens at a moment of a performance: a sound by name, a burst of particles, or both.
struct Cue {
  float time = 0;
  std::string sound{};
  std::optional<platform::ParticleRecipe> effect{};
  std::variant<Spot, platform::Vec3> at = Spot::kGround;
  float size = 0.6f;  // metres for each unit of the effect
};

// One of the pet's own noises.
struct Line {
  float time = 0;
  std::string sound;
};

// A piece of acting and all that goes with it. Unless another state takes over, it starts and ends at ease.
struct Performance {
  float seconds = 1;
  art::Script script;
  bool loops = false;
  // A path carries the pet meanwhile.
  bool travels = false;
  // The sound that the controller plays for it.
  Line opening{};
  // A sequence that has timed sounds takes these; any that are left become cues.
  std::vector<Line> lines{};
  std::vector<Cue> cues{};
  // When the eyes are to be shut and opened.
  std::optional<std::pair<float, float>> asleep{};
  // In stage metres.
  platform::Track<platform::Vec3> root_travel{};
  std::function<void(PropShow&)> props{};
  // For a big action's button.
  std::string icon{};
};

}  // namespace scenes::outdoor
