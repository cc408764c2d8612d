#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace scenes {

// The edge of a slice of watermelon in the xy plane: its cut lies along the x axis and its rind arches to +y.
std::vector<platform::Vec2> MelonOutline(float half_width, float height);
// The slice, `depth` thick about z = 0, with pips on the side that faces -z.
platform::MeshData MelonSlice(float half_width, float height, float depth);

}  // namespace scenes
