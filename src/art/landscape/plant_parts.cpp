/*
 * Shared building blocks for plant meshes. LeafShape sweeps a rib forward ring by ring, bending it
 * as it goes, and lays a strip of triangles along it. AddRosette varies copies of one leaf and
 * appends them in a circle to the growing mesh.
 */
#include "art/landscape/plant_parts.h"

#include <cmath>

namespace art {

using namespace platform;

Vec3 Heading(float yaw) { return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))}; }

MeshData LeafShape(const Leaf& leaf) {
  MeshData data;
  Vec3 rib(0);
  for (int ring = 0; ring <= leaf.segments; ++ring) {
    const float along = static_cast<float>(ring) / static_cast<float>(leaf.segments);
    const float pitch = glm::radians(leaf.rise - leaf.curl * along);
    const Vec3 ahead(0, std::sin(pitch), std::cos(pitch));
    const Vec3 face(0, ahead.z, -ahead.y);
    // The sine starts a little past zero, so the stalk end keeps some width. At the tip it can
    // round to just below zero, where pow would give NaN, hence the max.
    const float plump = std::pow(std::max(std::sin((0.04f + 0.96f * along) * glm::pi<float>()), 0.0f), 0.6f);
    // Even rings are pulled in and odd ones keep their width: a notch of 0.3 gives 0.7, 1, 0.7 and
    // so on.
    const float half = leaf.width / 2 * plump * (ring % 2 == 0 ? 1 - leaf.notch : 1);
    const Color color = Lerp(leaf.base, leaf.tip, along);
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
      const float out = std::abs(side) * half;
      data.positions.push_back(rib + Vec3(side * half, 0, 0) - face * out * leaf.fold * 2.0f +
                               ahead * out * leaf.notch);
      // Normals lean to the sky, so that a crown is lit as one soft mass.
      data.normals.push_back(glm::normalize(face + Vec3(side * 0.5f, 0.8f, 0)));
      data.colors.push_back(side == 0 ? Lerp(color, Rgb(0xE4F58C), 0.22f) : color);
    }
    rib += ahead * leaf.length / static_cast<float>(leaf.segments);
    if (ring == 0) continue;
    // A ring has three vertices, edge, rib and edge, so `row` - 3 is where the ring before starts.
    const auto row = static_cast<uint32_t>(ring * 3);
    for (const uint32_t i : {row, row + 1}) {
      data.indices.insert(data.indices.end(), {i - 3, i, i + 1, i - 3, i + 1, i - 2});
    }
  }
  return data;
}

void AddRosette(Growth& growth, const Leaf& leaf, int count, Vec3 centre, float first_yaw) {
  for (int i = 0; i < count; ++i) {
    Leaf own = leaf;
    own.length *= growth.random.Range(0.88f, 1.1f);
    own.rise += growth.random.Range(-7.0f, 7.0f);
    const float yaw = first_yaw + 360.0f * (i + growth.random.Range(-0.2f, 0.2f)) / count;
    growth.mesh.Append(LeafShape(own), {.position = centre, .euler = {0, yaw, 0}});
  }
}

VertexPaint TopLit(Color shade, Color lit) {
  return [=](Vec3, Vec3 normal) { return Lerp(shade, lit, 0.5f + 0.5f * normal.y); };
}

}  // namespace art
