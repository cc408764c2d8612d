/*
 * Writes clips as WAV files below the data folder, and trims quiet ends from samples.
 */
#include "companion/voice/save_wav.h"

#include <algorithm>
#include <cmath>

#include <strings.h>

#include "platform/device/files.h"

namespace companion::SaveWav {

std::string PathFor(std::string fileName) {
  const size_t dot = fileName.rfind('.');
  // The comparison ignores case, so "a.WAV" stays as it is, while "a.b" becomes "a.b.wav".
  if (dot == std::string::npos || strcasecmp(&fileName[dot], ".wav") != 0) fileName += ".wav";
  return platform::DataPath() + fileName;
}

bool Save(const std::string& fileName, const platform::SoundClip& clip) {
  return platform::SaveFile(PathFor(fileName), platform::EncodeWav(clip));
}

std::string ConvertToByte(const platform::SoundClip& clip) { return platform::EncodePcm16(clip.Samples()); }

platform::Clip TrimSilence(std::span<const float> samples, float threshold, int frequency) {
  while (!samples.empty() && std::abs(samples.front()) <= threshold) samples = samples.subspan(1);
  // Quiet between two loud samples stays. If all samples are quiet, the loop above has emptied the
  // span and the clip has none.
  while (!samples.empty() && std::abs(samples.back()) <= threshold)
    samples = samples.first(samples.size() - 1);
  return platform::MakeClip("TempClip", frequency, {samples.begin(), samples.end()});
}

platform::Clip TrimSilence(const platform::SoundClip& clip, float threshold) {
  return TrimSilence(clip.Samples(), threshold, clip.Rate());
}

}  // namespace companion::SaveWav
