#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/render/mesh_view.h"

namespace platform {

class Viewpoint;

// Thousands of copies of one mesh that never move, such as a kind of plant, with no object for each. Copies
// are culled by cell and then singly, and each detail level is one draw call.
class Scatter : public View {
 public:
  // `cell_size` is the side of the squares that are culled together.
  explicit Scatter(MeshRef shown, Material look = {}, float cell_size = 32);

  // Distances are for a copy of scale 1: one twice as large keeps its detail, and shows, twice as far.
  std::vector<DetailLevel> details;
  // Copies shrink away over the last stretch before this, so that none pops up.
  float draw_distance = 100;
  // Copies that stand in the first so many units of the camera's line of sight turn see-through.
  float clear_view = 0;

  // A copy at a place in the world, wherever the object is. `yaw` is in degrees.
  void Add(Vec3 position, float yaw = 0, float scale = 1, Color tint = kWhite);
  void Add(Vec3 position, Quat rotation, float scale = 1, Color tint = kWhite);
  void Clear();
  int Count() const { return count_; }

  Bounds WorldBounds() const override { return bounds_; }

 private:
  struct Copy {
    Vec3 position;
    Quat rotation;
    float scale;
    Pixel tint;
  };
  struct Cell {
    Bounds bounds;
    float largest_scale = 0;
    std::vector<Copy> copies;
  };
  struct Seen {
    float distance;  // as for a copy of scale 1
    const Copy* copy;
  };

  void Submit(DrawQueue& queue) const override;
  float Opacity(const Copy& copy, const Viewpoint& eye) const;
  std::vector<Seen> SeenFromNearToFar(const DrawQueue& queue) const;

  MeshRef mesh_;
  Vec3 center_;  // of the ball round the mesh
  float radius_ = 0;
  float cell_size_;
  std::map<std::pair<int, int>, Cell> cells_;
  Bounds bounds_;
  int count_ = 0;
};

}  // namespace platform
