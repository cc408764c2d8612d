#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/viewpoint.h"

namespace platform {

// A vertex as the graphics device reads it.
struct PackedVertex {
  Vec3 position;
  Vec3 normal{0, 1, 0};
  Pixel color{255, 255, 255, 255};
  Vec2 uv;
};
std::vector<PackedVertex> PackVertices(const MeshData& data);

// An affine matrix without its constant last row.
using MatrixRows = glm::mat3x4;
inline MatrixRows RowsOf(const Mat4& matrix) { return MatrixRows(glm::transpose(matrix)); }

struct MeshInstance {
  MatrixRows rows{1};
  Pixel tint{255, 255, 255, 255};
};

// Everything to be drawn from one viewpoint, gathered from the views. Only a new kind of View needs this.
struct DrawQueue {
  // A run in one of the lists below.
  struct Run {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  struct Item {
    Material material;
    MeshRef mesh;  // none: `vertices` and `indices` are the triangles
    Mat4 world{1};
    Run vertices;  // with a mesh, they stand in for its own
    Run indices;
    Run instances;
    Run bones;
    float depth = 0;
    bool receives_shadow = false;
  };

  // Room for a skeleton. Each starts at a multiple of kBoneAlignment, as the device demands.
  static constexpr std::size_t kMaxBones = 256;
  static constexpr std::size_t kBoneAlignment = 16;

  DrawQueue(const Viewpoint& camera_view, const Viewpoint& culling_view, bool for_shadow_map)
      : camera(camera_view), culling(culling_view), for_shadows(for_shadow_map) {}

  // The item is valid until the next is added.
  Item& Add(const Material& material, MeshRef mesh = nullptr, const Mat4& world = Mat4(1));
  // Adds to the last item, which has no mesh, a sheet of vertices in rows of `columns`. Seen from its front,
  // rows go up and columns go right.
  void AddSheet(std::span<const PackedVertex> sheet, int columns);

  Viewpoint camera;   // decides detail, and which way flat things face
  Viewpoint culling;  // the camera again, or the sun while shadows are gathered
  bool for_shadows;
  std::vector<Item> items;
  std::vector<PackedVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<MeshInstance> instances;
  std::vector<MatrixRows> bones;
};

}  // namespace platform
