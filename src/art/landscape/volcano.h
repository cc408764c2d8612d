#pragma once

#include "platform/scene/object.h"

namespace art {

// A volcano's foot reaches this many heights from its middle.
inline constexpr float kVolcanoSpread = 1.35f;

// Adds a smoking volcano with lava running from its crater, standing on a local position.
platform::Object& AddVolcano(platform::Object& parent, platform::Vec3 position, float height);

// The height of its flank at a distance from the middle, both counted in heights; 0 beyond its foot. Ground
// that is raised by this lies just under the volcano, which can then be walked on.
float VolcanoFlank(float distance);

}  // namespace art
