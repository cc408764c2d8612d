#pragma once

#include <array>
#include <vector>

#include "art/landscape/land.h"
#include "platform/render/view.h"

namespace art {

// Draws a land's ground in square chunks, each with fewer triangles the farther off it is. A chunk's mesh is
// made when it is first seen at that detail. The ground lies where its terrain does, whatever the object's
// pose.
class GroundView : public platform::View {
 public:
  explicit GroundView(LandRef land);

  platform::Bounds WorldBounds() const override { return bounds_; }

 private:
  static constexpr int kLevels = 4;

  struct Chunk {
    glm::ivec2 first;  // sample
    platform::Bounds bounds;
    mutable std::array<platform::MeshRef, kLevels> meshes;
  };

  void Submit(platform::DrawQueue& queue) const override;
  platform::MeshRef MakeMesh(const Chunk& chunk, int stride) const;

  LandRef land_;
  platform::TextureRef dapples_;
  std::vector<Chunk> chunks_;
  platform::Bounds bounds_;
};

}  // namespace art
