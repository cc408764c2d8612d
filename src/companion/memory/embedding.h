#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"

namespace companion {

using Embedding = std::vector<double>;

inline constexpr size_t kEmbeddingDimensions = 256;

// Without double quotes, control characters and markup, and at most 2048 UTF-16 units long.
std::string CleanTextForAPI(std::string_view input);

// Asks the embedding service. Empty on failure, and for anything but 256 finite numbers.
platform::Task<Embedding> GetEmbedding(std::string url, std::string saveinput);

}  // namespace companion
