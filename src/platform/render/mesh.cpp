/*
 * Turns loose mesh data into an immutable, shared mesh. Make checks the lists first, because the
 * normals and later users index them without checking; data that fails is swapped for empty data,
 * so callers still get a valid pointer. The constructor then fills in missing normals and measures
 * the bounds.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/device/log.h"

namespace platform {
namespace {

bool IsConsistent(const MeshData& data) {
  const std::size_t count = data.positions.size();
  for (std::size_t size : {data.normals.size(), data.colors.size(), data.uvs.size(), data.skin.size()}) {
    if (size != 0 && size != count) return false;
  }
  // Blend shape offsets name vertices too, and would otherwise write outside the list when a view
  // applies them.
  for (const BlendShape& shape : data.blend_shapes) {
    if (std::ranges::any_of(shape.offsets, [&](const auto& offset) { return offset.vertex >= count; })) {
      return false;
    }
  }
  return data.indices.size() % 3 == 0 &&
         std::ranges::all_of(data.indices, [&](std::uint32_t index) { return index < count; });
}

}  // namespace

std::vector<Vec3> SmoothNormals(const MeshData& data) {
  std::vector<Vec3> normals(data.positions.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const std::uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
    // The cross product is left unnormalised: its length is twice the triangle's area, which is
    // what gives larger faces more weight.
    const Vec3 face =
        glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
    for (std::uint32_t corner : {a, b, c}) normals[corner] += face;
  }
  for (Vec3& normal : normals) {
    const float length = glm::length(normal);
    // Vertices that no triangle uses, or whose faces cancel out, have a zero sum and get an upward
    // normal instead of a division by zero.
    normal = length > 0 ? normal / length : Vec3(0, 1, 0);
  }
  return normals;
}

MeshRef Mesh::Make(MeshData data) {
  if (!IsConsistent(data)) {
    LogError("A mesh of {} vertices has lists of unequal length or an index out of range",
             data.positions.size());
    data = {};
  }
  return MeshRef(new Mesh(std::move(data)));
}

Mesh::Mesh(MeshData data) : data_(std::move(data)) {
  if (data_.positions.empty()) return;
  // The mesh is shared as const, so spare capacity would never be used.
  const auto shrink = [](auto&... lists) { (lists.shrink_to_fit(), ...); };
  shrink(data_.positions, data_.normals, data_.colors, data_.uvs, data_.skin, data_.indices);
  if (data_.normals.empty()) data_.normals = SmoothNormals(data_);
  for (const Vec3& position : data_.positions) bounds_.Include(position);
}

}  // namespace platform
