#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/math.h"

namespace platform {

// The bones that move one vertex, as places in the view's list of bones. The weights sum to 1.
struct SkinWeights {
  std::array<std::uint8_t, 4> bones{};
  Vec4 weights{1, 0, 0, 0};
};

// How far vertices move when the shape is at full weight.
struct BlendShape {
  struct Offset {
    std::uint32_t vertex = 0;
    Vec3 position;
    Vec3 normal;
  };
  std::string name;
  std::vector<Offset> offsets;  // only the vertices that move
};

// Triangles under construction. Each per-vertex list is empty or as long as `positions`. The front of a
// triangle a, b, c is the side that cross(b - a, c - a) points to: seen from there, it runs clockwise.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // empty: smooth normals are worked out
  std::vector<Color> colors;  // empty: white
  std::vector<Vec2> uvs;      // (0, 0) is a texture's bottom-left corner
  std::vector<SkinWeights> skin;
  std::vector<BlendShape> blend_shapes;
  std::vector<std::uint32_t> indices;  // three for each triangle
};

// The area-weighted mean of the faces round each vertex.
std::vector<Vec3> SmoothNormals(const MeshData& data);

class Mesh;
using MeshRef = std::shared_ptr<const Mesh>;

// Finished triangles, shared by any number of views. A mesh may be made on any thread, and reaches the
// graphics device only when it is first drawn.
class Mesh {
 public:
  // Data whose lists disagree in length, or whose indices are out of range, is logged and gives an empty
  // mesh.
  static MeshRef Make(MeshData data);

  const MeshData& Data() const { return data_; }
  const Bounds& LocalBounds() const { return bounds_; }
  int TriangleCount() const { return static_cast<int>(data_.indices.size() / 3); }

 private:
  explicit Mesh(MeshData data);

  MeshData data_;
  Bounds bounds_;
};

}  // namespace platform
