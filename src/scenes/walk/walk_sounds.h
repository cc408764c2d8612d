#pragma once

#include <string>

#include "world/audio_controller.h"

namespace scenes {

// The scene's player of effects, with its ten named sounds. The main scene needs one too.
world::AudioController& AddSoundPlayer();

// Soft music, and the birds, crickets, rain, wind or sea that go with the scene's Sky.
void AddAmbientSound(const std::string& music);

}  // namespace scenes
