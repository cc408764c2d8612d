#pragma once

#include "scenes/walk/creatures/plan.h"

namespace scenes {

// The sounds that the breed's chain asks for as a state begins.
std::vector<world::Cue> CuesOf(const Breed& breed, std::string_view state);

// The speed, in world units, at which the feet of a gait stay planted; 0 for a step that is no gait.
float GroundSpeed(const Breed& breed, const Step& step, std::string_view state);

// The clip of one of a step's states. Its feet keep up with whatever push the chain gives in that state, and
// land with its step sounds. Baked once; any thread may call.
platform::AnimationRef StateClip(const Breed& breed, const Step& step, const std::string& state);

}  // namespace scenes
