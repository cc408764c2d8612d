#pragma once

#include <string_view>
#include <vector>

namespace standins {

inline constexpr int kEmbeddingSize = 256;

// A vector of length 1 made of the text's hashed words and letter trigrams. Texts that share words lie close
// together; it knows nothing of meaning.
std::vector<double> Embed(std::string_view text);

}  // namespace standins
