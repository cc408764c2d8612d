/*
 * Decodes a whole MP3 held in memory to a mono clip through mpg123, and encodes a clip to MP3
 * through LAME. Decoding feeds all the bytes at once and then reads blocks of floats until the
 * library has no more to give. Failure shows as a null clip or an empty string.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <lame/lame.h>
#include <mpg123.h>

#include "platform/audio/codec.h"

namespace platform {
namespace {

constexpr int kKilobitsPerSecond = 64;
// LAME's scale runs from 0, the best and slowest, to 9, the fastest.
constexpr int kFastEncoding = 7;
// What the encoder may add to 1.25 bytes a sample, by its manual.
constexpr size_t kEncoderSlack = 7200;

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

Decoder OpenDecoder(std::string_view bytes) {
  Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
  if (!decoder) return decoder;
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_MONO_MIX, 0);
  // Clears the formats that mpg123 would accept by default, so that mono floats are the only
  // output it can choose.
  mpg123_format_none(decoder.get());
  mpg123_format2(decoder.get(), /*any rate*/ 0, MPG123_MONO, MPG123_ENC_FLOAT_32);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (mpg123_open_feed(decoder.get()) != MPG123_OK ||
      mpg123_feed(decoder.get(), data, bytes.size()) != MPG123_OK) {
    decoder.reset();
  }
  return decoder;
}

}  // namespace

Clip DecodeMp3(std::string_view bytes, std::string name) {
  const Decoder decoder = OpenDecoder(bytes);
  if (!decoder) return nullptr;
  std::vector<float> samples;
  std::array<float, 4096> block;
  long rate = 0;
  // In feed mode the end of the data shows as MPG123_NEED_MORE, which ends the loop as an error
  // does. What was decoded before either is kept.
  for (int status = MPG123_OK; status == MPG123_OK || status == MPG123_NEW_FORMAT;) {
    size_t filled = 0;
    status = mpg123_read(decoder.get(), block.data(), sizeof block, &filled);
    if (status == MPG123_NEW_FORMAT && rate == 0) mpg123_getformat(decoder.get(), &rate, nullptr, nullptr);
    for (float sample : std::span(block).first(filled / sizeof(float))) {
      // Decoded floats can overshoot full scale, and a damaged stream may give values that are not
      // finite.
      samples.push_back(std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0);
    }
    // Checked after each block, so a long stream is given up early. While the rate is still 0 a
    // single sample exceeds the limit, so samples never reach MakeClip without a rate.
    if (samples.size() > static_cast<size_t>(rate) * kLongestDecodedSeconds) return nullptr;
  }
  if (samples.empty()) return nullptr;
  return MakeClip(std::move(name), static_cast<int>(rate), std::move(samples));
}

std::string EncodeMp3(const SoundClip& clip) {
  // Setting an encoder up fills tables that all encoders share.
  static std::mutex mutex;
  // Held until the return, so only one clip is encoded at a time.
  const std::lock_guard lock(mutex);
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
  if (!encoder) return {};
  lame_set_num_channels(encoder.get(), 1);
  lame_set_mode(encoder.get(), MONO);
  lame_set_in_samplerate(encoder.get(), clip.Rate());
  lame_set_brate(encoder.get(), kKilobitsPerSecond);
  lame_set_quality(encoder.get(), kFastEncoding);
  // That tag would take up a first frame to be filled in after encoding, which this code does not
  // do.
  lame_set_bWriteVbrTag(encoder.get(), 0);
  if (lame_init_params(encoder.get()) < 0) return {};

  const std::span<const float> samples = clip.Samples();
  const double seconds = clip.Length();
  // Room for the worst case, with the bit rate as 64 * 125 = 8000 bytes a second and slack for
  // both the body and the flush. One second at 44100 Hz gets 55125 + 8000 + 14400 = 77525 bytes.
  std::string bytes(samples.size() * 5 / 4 + seconds * kKilobitsPerSecond * 125 + 2 * kEncoderSlack, '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  const int body = lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(),
                                                 samples.size(), out, bytes.size());
  if (body < 0) return {};
  // The encoder holds back its last samples, and this writes them straight after the body.
  const int tail = lame_encode_flush(encoder.get(), out + body, bytes.size() - body);
  if (tail < 0) return {};
  bytes.resize(body + tail);
  return bytes;
}

}  // namespace platform
