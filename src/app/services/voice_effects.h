#pragma once

#include <array>
#include <string_view>

namespace app {

// The presets through which the pet repeats a voice, in the order of the voice panel's toggles.
inline constexpr std::array<std::string_view, 10> kVoiceEffectNames = {
    "Common", "Robot", "Zombie", "Child", "Deep", "Giant", "Echo", "Ghost", "Cave", "Chipmunk"};

// The range of the volume slider, in decibels. The presets are level with each other throughout.
inline constexpr float kLowestVoiceVolume = -10;
inline constexpr float kHighestVoiceVolume = 15;

// Gives the mixer one group for each preset, under the preset's name, whose volume is the exposed parameter
// "<Name>Volume". A speaker takes an effect on with `speaker.group = "Robot"`.
void AddVoiceEffectGroups();

}  // namespace app
