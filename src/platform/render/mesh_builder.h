#pragma once

#include <functional>

#include "platform/render/mesh.h"
#include "platform/render/shapes.h"

namespace platform {

// Where a part goes: scaled, then turned, then moved. A negative scale mirrors it.
struct Placement {
  Vec3 position;
  Vec3 euler;  // degrees
  Vec3 scale{1};

  Mat4 Matrix() const { return Compose(position, Euler(euler), scale); }
};

// The colour at a vertex, from its position and normal before the part is placed.
using VertexPaint = std::function<Color(Vec3 position, Vec3 normal)>;

// Blends from `bottom` at height `bottom_y` to `top` at `top_y`.
VertexPaint HeightGradient(Color bottom, float bottom_y, Color top, float top_y);

// Joins coloured shapes into one mesh:
//
//   MeshRef tree = MeshBuilder()
//                      .Add(shapes::Cylinder(0.2f, 1.2f), kBark)
//                      .Add(shapes::Sphere(0.9f), kLeaves, {.position = {0, 1.8f, 0}})
//                      .Build();
class MeshBuilder {
 public:
  MeshBuilder& Add(MeshData shape, const Color& color, const Placement& placement = {});
  MeshBuilder& Add(MeshData shape, const VertexPaint& paint, const Placement& placement = {});
  // Adds a part as it is, with its own colours, uvs, skin weights and blend shapes (joined by name).
  MeshBuilder& Append(const MeshData& part, const Placement& placement = {});
  MeshBuilder& Append(const MeshData& part, const Mat4& transform);

  // Parts added from now on that have no skin weights follow this bone. Those added before follow bone 0.
  MeshBuilder& FollowBone(int bone);
  // Moves every vertex added so far, turning normals to match: bends, lumps, tapers.
  MeshBuilder& Warp(const std::function<Vec3(Vec3)>& move);

  const MeshData& Data() const { return data_; }
  MeshRef Build() const { return Mesh::Make(data_); }

 private:
  void AppendBlendShapes(const MeshData& part, const Mat4& transform, std::uint32_t first_vertex);

  MeshData data_;
  int bone_ = -1;
};

}  // namespace platform
