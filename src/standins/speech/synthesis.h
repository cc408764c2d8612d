#pragma once

#include <string>
#include <string_view>

#include "platform/audio/clip.h"

// Any thread may call these. They give an empty clip on failure.
namespace standins {

// Plain English by flite. This is also the voice that tests and benchmarks speak to the recogniser with.
platform::Clip SpeakWithFlite(const std::string& text);
// By espeak-ng, in the language of an app language code ("fr", "zh-cn"); English for an unknown one.
platform::Clip SpeakWithEspeak(const std::string& text, std::string_view language);
// The better of the two for the language, a little slower and higher, at an even loudness.
platform::Clip SpeakAsDinosaur(const std::string& text, std::string_view language);

}  // namespace standins
