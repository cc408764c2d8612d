/*
 * Reads WAV files into mono clips and writes clips as 16-bit mono WAV. DecodeWav walks the chunks,
 * remembers the format and, at the first data chunk, hands over to ReadSamples, which averages the
 * channels of each frame. EncodeWav puts a header before the output of EncodePcm16. Load and
 * Append handle the little-endian numbers for both directions.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/audio/codec.h"

namespace platform {
namespace {

constexpr uint32_t kIntegerSamples = 1;
constexpr uint32_t kFloatSamples = 3;
constexpr uint32_t kExtensible = 0xFFFE;
constexpr uint32_t kLowestRate = 1000;
constexpr uint32_t kHighestRate = 384000;
constexpr size_t kChunkHeaderSize = 8;

struct Format {
  uint32_t kind;
  uint32_t channels;
  uint32_t rate;
  uint32_t sample_bytes;
};

// Does no bounds check: the caller makes sure that `width` bytes, at most 4, lie at `at`.
uint32_t Load(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return value;
}

void Append(std::string& bytes, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::optional<Format> ParseFormat(std::string_view chunk) {
  if (chunk.size() < 16) return std::nullopt;
  const uint32_t bits = Load(chunk, 14, 2);
  Format format{Load(chunk, 0, 2), Load(chunk, 2, 2), Load(chunk, 4, 4), bits / 8};
  // The extensible form keeps the real kind in the first two bytes of its sub-format, at offset
  // 24.
  if (format.kind == kExtensible && chunk.size() >= 26) format.kind = Load(chunk, 24, 2);
  // Whole bytes only, from 1 to 4, which Load and the shift in ToSample depend on.
  const bool known = (format.kind == kIntegerSamples && bits % 8 == 0 && bits >= 8 && bits <= 32) ||
                     (format.kind == kFloatSamples && bits == 32);
  if (!known || format.channels == 0 || format.rate < kLowestRate || format.rate > kHighestRate) {
    return std::nullopt;
  }
  return format;
}

float ToSample(uint32_t raw, const Format& format) {
  if (format.kind == kFloatSamples) {
    const float sample = std::bit_cast<float>(raw);
    return std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0;
  }
  // Samples of one byte are unsigned with silence at 128, unlike the wider ones.
  if (format.sample_bytes == 1) return (static_cast<float>(raw) - 128) / 128;
  // Moves the sign bit to the top, so that one divisor serves all widths: the 16-bit 0x4000
  // becomes 0x40000000 and gives 0.5.
  return static_cast<float>(static_cast<int32_t>(raw << (32 - 8 * format.sample_bytes))) / 0x1p31f;
}

Clip ReadSamples(std::string_view data, const Format& format, std::string name) {
  // Rounds down, so an incomplete last frame is left out. ParseFormat has refused zero channels
  // and zero-byte samples, so the divisor is not 0.
  const size_t count = data.size() / (format.sample_bytes * format.channels);
  // Checked before the samples are allocated.
  if (count > size_t{format.rate} * kLongestDecodedSeconds) return nullptr;
  std::vector<float> samples(count);
  size_t at = 0;
  for (float& sample : samples) {
    for (uint32_t channel = 0; channel < format.channels; ++channel, at += format.sample_bytes) {
      sample += ToSample(Load(data, at, format.sample_bytes), format);
    }
    sample /= format.channels;
  }
  return MakeClip(std::move(name), format.rate, std::move(samples));
}

}  // namespace

Clip DecodeWav(std::string_view bytes, std::string name) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return nullptr;
  std::optional<Format> format;
  for (size_t at = 12; at + kChunkHeaderSize <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    // substr stops at the end of the bytes, so a chunk that claims more than is there gives what
    // there is.
    const std::string_view chunk = bytes.substr(at + kChunkHeaderSize, Load(bytes, at + 4, 4));
    if (id == "fmt ") format = ParseFormat(chunk);
    // The format has to come before the data; otherwise there is no way to read it.
    if (id == "data") return format ? ReadSamples(chunk, *format, std::move(name)) : nullptr;
    // Chunks are padded to an even length: one of 5 bytes takes up 8 + 5 + 1 = 14.
    at += kChunkHeaderSize + chunk.size() + chunk.size() % 2;
  }
  return nullptr;
}

std::string EncodePcm16(std::span<const float> samples) {
  std::string bytes;
  bytes.reserve(samples.size() * 2);
  for (float sample : samples) {
    // Converting NaN to an integer is undefined, and std::clamp would let it through.
    const float bounded = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and 0.5 is cut to
    // 16383.
    Append(bytes, static_cast<uint16_t>(static_cast<int16_t>(bounded * 32767)), 2);
  }
  return bytes;
}

std::string EncodeWav(const SoundClip& clip) {
  const std::string data = EncodePcm16(clip.Samples());
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own first 8 bytes. kWavHeaderSize has to match the 44 bytes
  // written here ahead of the samples.
  Append(bytes, kWavHeaderSize - kChunkHeaderSize + data.size(), 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);  // size of the format chunk
  Append(bytes, kIntegerSamples, 2);
  Append(bytes, 1, 2);  // channels
  Append(bytes, clip.Rate(), 4);
  Append(bytes, clip.Rate() * 2, 4);  // bytes a second
  Append(bytes, 2, 2);                // bytes a sample
  Append(bytes, 16, 2);               // bits a sample
  bytes += "data";
  Append(bytes, data.size(), 4);
  return bytes + data;
}

}  // namespace platform
