/*
 * Supplies random bytes and builds evenly spread numbers from them.
 */
#include "minigames/puzzles/memory/extensions.h"

#include <random>

#include "platform/scene/engine.h"

namespace minigames::GameMemory {

ByteSource SecureBytes() {
  if (platform::Engine::Current().Config().repeatable) return [] { return uint8_t(platform::Rng().Bits()); };
  // Shared because std::function needs a target that can be copied, and a random_device cannot be.
  return [device = std::make_shared<std::random_device>()] { return uint8_t((*device)()); };
}

uint64_t Extensions::DrawBelow(uint64_t count, const ByteSource& next_byte) {
  while (true) {
    uint64_t draw = 0, largest = 0;
    // Takes as many bytes as `count` needs, which must not be 0. For 6 one byte does: draws up to
    // 251 are used, 252 to 255 are drawn again.
    while (largest < count) {
      draw = draw << 8 | next_byte();
      largest = largest << 8 | 0xFF;
    }
    // The draws beyond the last whole multiple would favour small results.
    if (draw < count * (largest / count)) return draw % count;
  }
}

}  // namespace minigames::GameMemory
