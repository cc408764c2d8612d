#pragma once

#include <string>
#include <string_view>

#include "platform/audio/clip.h"

namespace platform {

// The decoders take bytes from anywhere. They mix all channels down to one, and give an empty clip for
// anything that is not sound in their format or lasts longer than this.
inline constexpr int kLongestDecodedSeconds = 600;

// Integer samples of 8 to 32 bits, or floats. A file that was cut short gives the samples that are there.
Clip DecodeWav(std::string_view bytes, std::string name = {});
Clip DecodeMp3(std::string_view bytes, std::string name = {});

inline constexpr int kWavHeaderSize = 44;

// Little-endian 16-bit samples: each is multiplied by 32767 and truncated.
std::string EncodePcm16(std::span<const float> samples);
// The same samples after the plain 44-byte header.
std::string EncodeWav(const SoundClip& clip);
// Empty if the encoder refuses the clip.
std::string EncodeMp3(const SoundClip& clip);

}  // namespace platform
