/*
 * Collects parts into one growing set of vertex lists and indices. Both forms of Add settle a
 * shape's colours and hand it to Append, which transforms it, shifts its indices past the vertices
 * already there and keeps the lists in step. Normals are stored for every vertex, and Warp relies
 * on that. FollowBone affects only later parts, while Warp changes only what was added before it.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>

namespace platform {
namespace {

// Keeps `list` one entry a vertex as soon as either side has any, filling gaps with `missing`.
template <typename T>
void AppendList(std::vector<T>& list, std::size_t count, const std::vector<T>& added, std::size_t added_count,
                const T& missing) {
  // If 4 vertices without uvs are followed by 3 that have them, the list is first filled to 4 and
  // then grows to 7. The last resize covers the opposite case, a part with nothing to add.
  if (list.empty() && added.empty()) return;
  list.resize(count, missing);
  list.insert(list.end(), added.begin(), added.end());
  list.resize(count + added_count, missing);
}

Vec3 UnitOr(Vec3 direction, Vec3 fallback) {
  const float length = glm::length(direction);
  return length > 0 ? direction / length : fallback;
}

}  // namespace

VertexPaint HeightGradient(Color bottom, float bottom_y, Color top, float top_y) {
  return [=](Vec3 position, Vec3) { return Lerp(bottom, top, InverseLerp(bottom_y, top_y, position.y)); };
}

MeshBuilder& MeshBuilder::Add(MeshData shape, const Color& color, const Placement& placement) {
  shape.colors.assign(shape.positions.size(), color);
  return Append(shape, placement);
}

MeshBuilder& MeshBuilder::Add(MeshData shape, const VertexPaint& paint, const Placement& placement) {
  // The paint needs normals, and storing them in the shape spares Append from working them out
  // again.
  if (shape.normals.empty()) shape.normals = SmoothNormals(shape);
  shape.colors.clear();
  for (std::size_t i = 0; i < shape.positions.size(); ++i) {
    shape.colors.push_back(paint(shape.positions[i], shape.normals[i]));
  }
  return Append(shape, placement);
}

MeshBuilder& MeshBuilder::Append(const MeshData& part, const Placement& placement) {
  return Append(part, placement.Matrix());
}

MeshBuilder& MeshBuilder::Append(const MeshData& part, const Mat4& transform) {
  const auto first = static_cast<std::uint32_t>(data_.positions.size());
  const std::size_t added = part.positions.size();
  const glm::mat3 linear(transform);
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling: with
  // x scaled by 2, the direction (1, 1, 0) becomes (0.5, 1, 0), leaning away from the stretched
  // axis.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(linear));
  for (const Vec3& position : part.positions) data_.positions.emplace_back(transform * Vec4(position, 1));
  for (const Vec3& normal : part.normals.empty() ? SmoothNormals(part) : part.normals) {
    data_.normals.push_back(UnitOr(normal_matrix * normal, normal));
  }

  AppendList(data_.colors, first, part.colors, added, kWhite);
  AppendList(data_.uvs, first, part.uvs, added, Vec2(0));
  // A part's own weights win over the current bone. While no bone is chosen bone_ is -1 and
  // `follower` goes unused, so its narrowing to a byte does not matter.
  const bool rigid = part.skin.empty() && bone_ >= 0;
  const SkinWeights follower{.bones = {static_cast<std::uint8_t>(bone_)}};
  AppendList(data_.skin, first, rigid ? std::vector(added, follower) : part.skin, added, SkinWeights{});
  AppendBlendShapes(part, transform, first);

  // Mirroring reverses the winding, which would turn fronts into backs. Swapping the last two
  // corners, 0 1 2 into 0 2 1, turns them round again.
  const bool mirrored = glm::determinant(linear) < 0;
  for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    for (int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
      data_.indices.push_back(first + part.indices[i + corner]);
    }
  }
  return *this;
}

void MeshBuilder::AppendBlendShapes(const MeshData& part, const Mat4& transform, std::uint32_t first_vertex) {
  // Offsets are differences between positions, so only the linear part applies; the translation
  // would shift them.
  const glm::mat3 linear(transform);
  for (const BlendShape& shape : part.blend_shapes) {
    auto joined = std::ranges::find(data_.blend_shapes, shape.name, &BlendShape::name);
    if (joined == data_.blend_shapes.end()) joined = data_.blend_shapes.insert(joined, {shape.name});
    for (const BlendShape::Offset& offset : shape.offsets) {
      // Turned with the part but kept at its original length, so that scaling a part does not
      // strengthen its change of normal.
      const Vec3 normal = UnitOr(linear * offset.normal, Vec3(0)) * glm::length(offset.normal);
      joined->offsets.push_back({first_vertex + offset.vertex, linear * offset.position, normal});
    }
  }
}

MeshBuilder& MeshBuilder::FollowBone(int bone) {
  bone_ = bone;
  return *this;
}

MeshBuilder& MeshBuilder::Warp(const std::function<Vec3(Vec3)>& move) {
  // Normals follow two warped tangents rather than the faces, which would show the shapes' seams.
  constexpr float kStep = 0.005f;
  for (std::size_t i = 0; i < data_.positions.size(); ++i) {
    const Vec3 position = data_.positions[i];
    const Vec3 normal = data_.normals[i];
    // The helper axis must not run along the normal, or the cross product would be zero;
    // near-vertical normals therefore use x. Since u cross v gives back the normal, a `move` that
    // changes nothing leaves it as it was. `move` runs three times a vertex, twice for points
    // slightly off it, so it should depend on position alone.
    const Vec3 u =
        glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    const Vec3 v = glm::cross(normal, u);
    const Vec3 moved = move(position);
    data_.positions[i] = moved;
    data_.normals[i] =
        UnitOr(glm::cross(move(position + u * kStep) - moved, move(position + v * kStep) - moved), normal);
  }
  return *this;
}

}  // namespace platform
