#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace companion {

// Without emoji and whatever else lies outside Unicode's basic plane.
std::string WithoutSurrogates(std::string_view text);

// Cuts a text at its punctuation, which is dropped, into chunks of at least `minimum` UTF-16 units where the
// text allows. A full stop or comma between two digits is part of the number.
std::vector<std::string> SplitIntoChunks(std::string_view text, int minimum);

}  // namespace companion
