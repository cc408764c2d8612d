/*
 * Chooses which mesh to queue for a camera and applies blend shape weights on the CPU. Submit
 * measures the distance, picks a detail level, and queues the mesh unless it is missing or too far
 * away. For ordinary drawing it then makes a deformed copy of the vertices in the queue, but only
 * if some weight is above zero, so the shared mesh itself is never changed.
 */
#include "platform/render/mesh_view.h"

#include <algorithm>

#include "platform/render/draw_queue.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

constexpr float kFullBlendWeight = 100;
constexpr int kMaxBlendShapes = 256;

}  // namespace

// The last level reached wins, so `levels` should run from near to far: with levels at 20 and 50,
// a distance of 30 gives the first and 60 the second. The result refers to one of the arguments
// and must not outlive them.
const MeshRef& MeshAtDistance(const MeshRef& nearest, const std::vector<DetailLevel>& levels,
                              float distance) {
  const MeshRef* chosen = &nearest;
  for (const DetailLevel& level : levels) {
    if (distance >= level.distance) chosen = &level.mesh;
  }
  return *chosen;
}

MeshView::MeshView(MeshRef shown, Material look) : mesh(std::move(shown)) { material = std::move(look); }

void MeshView::SetBlendWeight(int index, float weight) {
  if (index < 0 || index >= kMaxBlendShapes) return;
  // Grows only as far as needed, with new weights at 0. Weights may be set before there is a mesh,
  // or beyond its shapes; the surplus is ignored when drawing.
  if (index >= std::ssize(blend_weights_)) blend_weights_.resize(index + 1);
  blend_weights_[index] = std::clamp(weight, 0.0f, kFullBlendWeight);
}

// The -1 for an unknown name can go straight to SetBlendWeight, which ignores it.
int MeshView::BlendShapeIndex(std::string_view name) const {
  if (!mesh) return -1;
  const std::vector<BlendShape>& shapes = mesh->Data().blend_shapes;
  const auto found = std::ranges::find(shapes, name, &BlendShape::name);
  return found == shapes.end() ? -1 : static_cast<int>(found - shapes.begin());
}

Bounds MeshView::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(object().WorldMatrix()) : Bounds{};
}

void MeshView::Submit(DrawQueue& queue) const {
  const float distance = glm::distance(WorldBounds().Center(), queue.camera.Position());
  // A shadow that never falls on its own caster can come from a plainer mesh unnoticed.
  const bool plainer = queue.for_shadows && !receives_shadow && !details.empty();
  // Raising the distance to the first level's picks at least that level: a caster 5 away with a
  // first level at 20 is treated as 20 away. The draw distance below is still tested against the
  // real 5.
  const MeshRef& shown =
      MeshAtDistance(mesh, details, plainer ? std::max(distance, details[0].distance) : distance);
  if (!shown || distance > draw_distance) return;
  queue.Add(material, shown, object().WorldMatrix());
  if (!queue.for_shadows) SubmitBlendedVertices(shown->Data(), queue);
}

void MeshView::SubmitBlendedVertices(const MeshData& data, DrawQueue& queue) const {
  // Relies on the item just added being the last one, and on its run starting at the end of the
  // queue's vertices, where the copy goes.
  DrawQueue::Run& run = queue.items.back().vertices;
  for (std::size_t i = 0; i < std::min(blend_weights_.size(), data.blend_shapes.size()); ++i) {
    const float share = blend_weights_[i] / kFullBlendWeight;
    if (share == 0) continue;
    // The first shape with any weight makes the copy; later ones add to it, so shapes combine. A
    // weight of 50 gives a share of 0.5, and an offset of 0.2 then moves its vertex by 0.1.
    if (run.count == 0) {
      const std::vector<PackedVertex> at_rest = PackVertices(data);
      queue.vertices.insert(queue.vertices.end(), at_rest.begin(), at_rest.end());
      run.count = at_rest.size();
    }
    for (const BlendShape::Offset& offset : data.blend_shapes[i].offsets) {
      PackedVertex& vertex = queue.vertices[run.first + offset.vertex];
      vertex.position += offset.position * share;
      vertex.normal += offset.normal * share;
    }
  }
}

MeshView& AddMesh(Object& parent, std::string name, MeshRef mesh, Material material) {
  return parent.AddChild(std::move(name)).Add<MeshView>(std::move(mesh), std::move(material));
}

}  // namespace platform
