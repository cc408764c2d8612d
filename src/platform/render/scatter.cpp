/*
 * Holds copies of one mesh in a map of square cells over x and z and queues those in view. Add
 * widens its cell's bounds and largest scale, by which SeenFromNearToFar rejects whole cells
 * before it tests single copies. Submit relies on the order by distance: copies of one detail
 * level come one after another and can share a queue item.
 */
#include "platform/render/scatter.h"

#include <algorithm>

#include "platform/render/draw_queue.h"

namespace platform {
namespace {

constexpr float kShrinkFrom = 0.85f;  // of the draw distance

}  // namespace

Scatter::Scatter(MeshRef shown, Material look, float cell_size)
    : mesh_(std::move(shown)), cell_size_(cell_size) {
  material = std::move(look);
  receives_shadow = false;
  if (!mesh_) return;
  center_ = mesh_->LocalBounds().Center();
  // Half the box's diagonal, so the ball holds the mesh however a copy is turned.
  radius_ = glm::length(mesh_->LocalBounds().Size()) / 2;
}

void Scatter::Add(Vec3 position, float yaw, float scale, Color tint) {
  Add(position, Euler(0, yaw, 0), scale, tint);
}

void Scatter::Add(Vec3 position, Quat rotation, float scale, Color tint) {
  if (scale <= 0 || !IsFinite(position)) return;
  // Rounds down, not towards zero: with cells of 32, x = -5 falls in cell -1 and x = 5 in cell 0.
  const glm::ivec3 index(glm::floor(position / cell_size_));
  Cell& cell = cells_[{index.x, index.z}];
  cell.copies.push_back({position, rotation, scale, ToPixel(tint)});
  cell.largest_scale = std::max(cell.largest_scale, scale);
  // The position goes in as well as the ball, since the distance to a copy is measured to its
  // position, which may lie outside its mesh.
  cell.bounds.Include(position);
  cell.bounds.Include(Bounds::Around(position + rotation * center_ * scale, Vec3(2 * radius_ * scale)));
  bounds_.Include(cell.bounds);
  ++count_;
}

void Scatter::Clear() {
  cells_.clear();
  bounds_ = {};
  count_ = 0;
}

std::vector<Scatter::Seen> Scatter::SeenFromNearToFar(const DrawQueue& queue) const {
  const Vec3 eye = queue.camera.Position();
  std::vector<Seen> seen;
  for (const auto& [index, cell] : cells_) {
    // The distance to the nearest point of the cell's box, zero from inside it.
    const float cell_distance = glm::distance(eye, glm::clamp(eye, cell.bounds.min, cell.bounds.max));
    if (cell_distance > draw_distance * cell.largest_scale || !queue.culling.Sees(cell.bounds)) continue;
    for (const Copy& copy : cell.copies) {
      const float distance = glm::distance(eye, copy.position) / copy.scale;
      if (distance < draw_distance &&
          queue.culling.Sees(copy.position + copy.rotation * center_ * copy.scale, radius_ * copy.scale)) {
        // Points into the cell's vector, so the result holds only until the next Add or Clear.
        seen.push_back({distance, &copy});
      }
    }
  }
  std::ranges::stable_sort(seen, {}, &Seen::distance);
  return seen;
}

float Scatter::Opacity(const Copy& copy, const Viewpoint& eye) const {
  if (clear_view <= 0) return 1;
  const Vec3 middle = copy.position + copy.rotation * center_ * copy.scale;
  // The point nearest to the copy on the first `clear_view` units of the line of sight. A ball of
  // radius 2 whose middle is 1.9 from it gives 0.95, halfway through the fade.
  const Vec3 nearest = eye.Position() + eye.Forward() * std::clamp(eye.DepthOf(middle), 0.0f, clear_view);
  return SmoothStep(0.85f, 1.05f, glm::distance(middle, nearest) / (radius_ * copy.scale));
}

void Scatter::Submit(DrawQueue& queue) const {
  const MeshRef* current = nullptr;
  for (const auto& [distance, copy] : SeenFromNearToFar(queue)) {
    const MeshRef& level = MeshAtDistance(mesh_, details, distance);
    if (!level) continue;
    Pixel tint = copy->tint;
    if (const float opacity = queue.for_shadows ? 1 : Opacity(*copy, queue.camera); opacity < 1) {
      if (opacity == 0) continue;
      tint.a = static_cast<std::uint8_t>(tint.a * opacity);
      queue.Add(material, level).material.blend = Blend::kAlpha;
      // Instances are counted on the last item, which is now the see-through one, so the next
      // opaque copy must open an item of its own.
      current = nullptr;
    } else if (std::exchange(current, &level) != &level) {
      queue.Add(material, level);
    }
    // The edges are reversed: with a draw distance of 100, a copy is full size up to 85, half at
    // 92.5 and gone at 100.
    const float shrunk = SmoothStep(1, kShrinkFrom, distance / draw_distance);
    queue.instances.push_back(
        {RowsOf(Compose(copy->position, copy->rotation, Vec3(copy->scale * shrunk))), tint});
    ++queue.items.back().instances.count;
  }
}

}  // namespace platform
