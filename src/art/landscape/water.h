#pragma once

#include "platform/physics/terrain.h"
#include "platform/scene/object.h"

namespace art {

// Adds a child "Water" that fills the terrain's hollows up to the world height `level`: clear in the shallows
// and blue in the deeps.
platform::Object& AddWater(platform::Object& parent, const platform::Terrain& terrain, float level);

// Adds a round pond with a sandy rim, to lie on level ground at a local position.
platform::Object& AddPond(platform::Object& parent, platform::Vec3 position, float radius);

}  // namespace art
