#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

namespace minigames::GameMemory {

// Gives one random byte for each call.
using ByteSource = std::function<uint8_t()>;

// The system's cryptographic bytes; seeded ones in a run that must be repeatable.
ByteSource SecureBytes();

namespace Extensions {

// From 0 up to but not including `count`, all equally likely.
uint64_t DrawBelow(uint64_t count, const ByteSource& next_byte);

void Shuffle(auto& list, const ByteSource& next_byte) {
  for (size_t n = std::size(list); n > 1; --n) std::swap(list[DrawBelow(n, next_byte)], list[n - 1]);
}

}  // namespace Extensions
}  // namespace minigames::GameMemory
