#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "art/creature/rig.h"

namespace art {

// How a vertex follows the skeleton: up to four bones whose weights add up to 1.
struct Binding {
  std::array<Bone, 4> bones{};
  std::array<float, 4> weights{1, 0, 0, 0};

  static Binding To(Bone bone) { return {.bones = {bone}}; }
  Binding Mirrored() const;
};

// A weight for every bone, while a binding is being worked out.
struct BoneWeights {
  std::array<float, kBoneCount> of{};

  void Add(const Binding& binding, float share);
  void Scale(float factor);
  float Sum(Bone first, Bone last) const;
  Binding Strongest() const;
};

Binding Mix(const Binding& a, const Binding& b, float share_of_b);

struct SkinVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  float light = 1;  // below 1 in creases
  Binding binding;
};

SkinVertex Mix(const SkinVertex& a, const SkinVertex& b, float share_of_b);

// Triangles under construction. The cross product of a triangle's first two edges points outward.
struct Surface {
  std::vector<SkinVertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(const SkinVertex& vertex);
  // Winds the triangle to agree with its vertices' normals, and drops one that has no area.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Joins the last rows * columns vertices, added row by row.
  void JoinGrid(int rows, int columns);
  void Append(const Surface& other);
  // Appends `right` and its mirror image, bound to the twin bones.
  void AppendPair(const Surface& right);

  int Triangles() const { return static_cast<int>(indices.size() / 3); }
  // The same shape in at most `triangles` triangles.
  Surface Simplified(int triangles) const;
  // The same triangles, ordered so that drawing them works out each vertex as few times as can be.
  Surface InDrawingOrder() const;
};

}  // namespace art
