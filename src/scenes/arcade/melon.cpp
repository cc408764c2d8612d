/*
 * Builds a slice of watermelon from three nested half-ellipses, rind outermost, and sets five pips
 * on its face.
 */
#include "scenes/arcade/melon.h"

#include "platform/render/mesh_builder.h"

namespace scenes {

using namespace platform;

std::vector<Vec2> MelonOutline(float half_width, float height) {
  constexpr int kSteps = 16;
  std::vector<Vec2> outline;
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = kPi * i / kSteps;
    outline.emplace_back(half_width * std::cos(angle), height * std::sin(angle));
  }
  return outline;
}

MeshData MelonSlice(float half_width, float height, float depth) {
  struct Layer {
    float inset;  // as a share of the height
    Color color;
  };
  constexpr Layer kLayers[] = {{0, Rgb(0x2FAE4B)}, {0.17f, Rgb(0xE9FBC8)}, {0.27f, Rgb(0xFF5468)}};
  MeshBuilder slice;
  for (const auto& [inset, color] : kLayers) {
    // Inner layers are thicker and sit slightly lower, so they show through the face and the cut:
    // the flesh, at inset 0.27, is 1.135 times as deep.
    slice.Add(shapes::Extrusion(MelonOutline(half_width - inset * height, height * (1 - inset)),
                                depth * (1 + inset / 2), depth / 10),
              color, {.position = {0, -inset * height / 8, 0}});
  }
  for (int i = -2; i <= 2; ++i) {
    // The flesh ends at about 0.5675 of the depth, so 0.57 leaves the pips half sunk.
    const Vec3 at{i * 0.27f * half_width, height * (0.42f - 0.055f * i * i), -0.57f * depth};
    slice.Add(shapes::Ellipsoid(Vec3(0.06f, 0.1f, 0.03f) * height, 8), Rgb(0x4A2A2A),
              {.position = at, .euler = {0, 0, -20.0f * i}});
  }
  return slice.Data();
}

}  // namespace scenes
