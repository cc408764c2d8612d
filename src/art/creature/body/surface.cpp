/*
 * Builds skinned triangle meshes and reworks them for drawing. Vertices go in first through Add;
 * AddTriangle and JoinGrid then refer to them by index and read their stored positions and
 * normals. Append and AppendPair copy whole surfaces in, while Simplified and InDrawingOrder
 * return new ones and leave this one alone. Mixing vertices also mixes their bindings, through a
 * table with a weight for every bone that is cut back to four.
 */
#include "art/creature/body/surface.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <meshoptimizer.h>

namespace art {
namespace {

// Gives the surface those of `vertices` that its indices name, in the order of their first use.
void TakeVerticesInUse(Surface& surface, const std::vector<SkinVertex>& vertices) {
  // Up to all the vertices may be written, so there is room for all before the cut to the count
  // returned. The call also renumbers the surface's indices in place.
  surface.vertices.resize(vertices.size());
  surface.vertices.resize(meshopt_optimizeVertexFetch(surface.vertices.data(), surface.indices.data(),
                                                      surface.indices.size(), vertices.data(),
                                                      vertices.size(), sizeof(SkinVertex)));
}

}  // namespace

Binding Binding::Mirrored() const {
  Binding twin = *this;
  for (Bone& bone : twin.bones) bone = Twin(bone);
  return twin;
}

void BoneWeights::Add(const Binding& binding, float share) {
  for (int i = 0; i < 4; ++i) of[binding.bones[i]] += binding.weights[i] * share;
}

void BoneWeights::Scale(float factor) {
  for (float& weight : of) weight *= factor;
}

float BoneWeights::Sum(Bone first, Bone last) const {
  return std::accumulate(of.begin() + first, of.begin() + last + 1, 0.0f);
}

Binding BoneWeights::Strongest() const {
  // Zeroing each strongest weight in this copy lets the next round find the runner-up, and leaves
  // the fifth on top afterwards.
  std::array<float, kBoneCount> left = of;
  Binding binding;
  for (int i = 0; i < 4; ++i) {
    const auto strongest = std::max_element(left.begin(), left.end());
    binding.bones[i] = static_cast<Bone>(strongest - left.begin());
    binding.weights[i] = std::exchange(*strongest, 0.0f);
  }
  // Taking the fifth weight off the others lets a bone drop out of the four without a jump.
  const float fifth = *std::max_element(left.begin(), left.end()) * 0.99f;
  // Weights 0.4, 0.3, 0.15, 0.1 and 0.05 lose 0.0495 each; the four left add up to 0.752 and are
  // divided by it. Taking only 99% keeps the total above zero even for five equal weights.
  float total = 0;
  for (float& weight : binding.weights) total += weight -= fifth;
  for (float& weight : binding.weights) weight /= total;
  return binding;
}

Binding Mix(const Binding& a, const Binding& b, float share_of_b) {
  BoneWeights weights;
  weights.Add(a, 1 - share_of_b);
  weights.Add(b, share_of_b);
  return weights.Strongest();
}

SkinVertex Mix(const SkinVertex& a, const SkinVertex& b, float share_of_b) {
  return {glm::mix(a.position, b.position, share_of_b),
          glm::normalize(glm::mix(a.normal, b.normal, share_of_b)), glm::mix(a.uv, b.uv, share_of_b),
          glm::mix(a.light, b.light, share_of_b), Mix(a.binding, b.binding, share_of_b)};
}

std::uint32_t Surface::Add(const SkinVertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Compared with a squared length, so it stands for a cross product of 1e-8, twice the triangle's
  // area.
  constexpr float kNoArea = 1e-16f;
  const Vec3 origin = vertices[a].position;
  const Vec3 facing = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
  if (glm::dot(facing, facing) < kNoArea) return;
  if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Surface::JoinGrid(int rows, int columns) {
  const auto first = static_cast<std::uint32_t>(vertices.size() - rows * columns);
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      // With 20 vertices and a grid of 3 rows by 4 columns, row 1, column 2 has corner 14, joined
      // to 15, 18 and 19. The last column is not joined to the first, so a closed ring must repeat
      // its first vertex.
      const std::uint32_t corner = first + row * columns + column;
      AddTriangle(corner, corner + 1, corner + columns);
      AddTriangle(corner + 1, corner + columns + 1, corner + columns);
    }
  }
}

void Surface::Append(const Surface& other) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (std::uint32_t index : other.indices) indices.push_back(first + index);
}

void Surface::AppendPair(const Surface& right) {
  Surface left = right;
  for (SkinVertex& vertex : left.vertices) {
    vertex.position.x *= -1;
    vertex.normal.x *= -1;
    vertex.binding = vertex.binding.Mirrored();
  }
  // Mirroring turns the triangles inside out; reading the whole list backwards reverses each one's
  // winding and keeps the groups of three.
  std::reverse(left.indices.begin(), left.indices.end());
  Append(right);
  Append(left);
}

Surface Surface::Simplified(int triangles) const {
  if (Triangles() <= triangles) return *this;
  constexpr float kAnyError = 1;
  Surface simple;
  simple.indices.resize(indices.size());
  // The new indices still number the old vertices, which is why the old ones are handed on below.
  simple.indices.resize(meshopt_simplify(simple.indices.data(), indices.data(), indices.size(),
                                         &vertices[0].position.x, vertices.size(), sizeof(SkinVertex),
                                         std::max(triangles, 0) * 3, kAnyError, 0, nullptr));
  TakeVerticesInUse(simple, vertices);
  return simple;
}

Surface Surface::InDrawingOrder() const {
  Surface ordered;
  ordered.indices.resize(indices.size());
  meshopt_optimizeVertexCache(ordered.indices.data(), indices.data(), indices.size(), vertices.size());
  // This comes second because the vertices' order follows from the new order of the triangles.
  TakeVerticesInUse(ordered, vertices);
  return ordered;
}

}  // namespace art
