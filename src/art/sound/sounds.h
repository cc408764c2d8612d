#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"

namespace art {

// The sound of that name, such as "coin" or "music_meadow". The names are the rows of sound_table.cpp,
// music.cpp and voices.cpp. Asking is free: a sound is synthesised when first played, and kept unless it
// is music that is no longer asked for. An unknown name logs an error and gives an empty clip. Any thread may
// call.
platform::Clip Sound(std::string_view name);

// These synthesise now, so that no frame stalls on a first playing: for a worker. The effects are all the
// sounds but the voices and the music.
void WarmSound(std::string_view name);
void WarmEffects();

// In this order they are also the sounds "Rex1" to "Rex6", and so on for each voice.
enum class Cry { kRoar = 1, kGrowl, kPain, kCall, kGrumble, kChirp };

// A cry in one of the voices of voices.cpp, such as "Rex", "Rap" or "Tric".
platform::Clip Voice(std::string_view voice, Cry cry);

std::vector<std::string> SoundNames();
// Whether the sound is made to be played round and round.
bool IsLoop(std::string_view name);

}  // namespace art
