#pragma once

#include <optional>

#include "platform/math/math.h"

namespace minigames {

// The point under the pointer in the upright plane at `z`, for a main camera that faces that plane squarely.
// None without a camera.
std::optional<platform::Vec3> PointerOnPlane(float z);

}  // namespace minigames
