#pragma once

#include <string>

#include "platform/audio/codec.h"

namespace companion::SaveWav {

inline constexpr int HEADER_SIZE = platform::kWavHeaderSize;

// The file that Save writes for a name such as "/Audio/test": below the data folder, ending in ".wav".
std::string PathFor(std::string fileName);
// False, with a log line, if the file cannot be written.
bool Save(const std::string& fileName, const platform::SoundClip& clip);
// The samples as they stand in the file, without the header.
std::string ConvertToByte(const platform::SoundClip& clip);

// Without the samples at either end whose magnitude does not exceed `threshold`; possibly without any.
platform::Clip TrimSilence(std::span<const float> samples, float threshold, int frequency);
platform::Clip TrimSilence(const platform::SoundClip& clip, float threshold);

}  // namespace companion::SaveWav
