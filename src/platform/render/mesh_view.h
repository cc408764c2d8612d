#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/view.h"

namespace platform {

// A plainer mesh, for use from `distance` away.
struct DetailLevel {
  float distance = 0;
  MeshRef mesh;
};

// The mesh of the last level reached, or else `nearest`. Levels go from near to far.
const MeshRef& MeshAtDistance(const MeshRef& nearest, const std::vector<DetailLevel>& levels, float distance);

// Shows a mesh at its object's pose:  object.Add<MeshView>(mesh, Material{.gloss = 0.4f});
class MeshView : public View {
 public:
  explicit MeshView(MeshRef shown = nullptr, Material look = {});

  MeshRef mesh;
  std::vector<DetailLevel> details;
  // Farther than this from the camera it is not drawn, though it still counts as visible.
  float draw_distance = std::numeric_limits<float>::infinity();

  // Blend shapes by their place in the mesh, from 0 (none) to 100 (full). An index it lacks is ignored.
  void SetBlendWeight(int index, float weight);
  // -1 when the mesh has no shape of that name.
  int BlendShapeIndex(std::string_view name) const;

  Bounds WorldBounds() const override;

 protected:
  void Submit(DrawQueue& queue) const override;

 private:
  void SubmitBlendedVertices(const MeshData& data, DrawQueue& queue) const;

  std::vector<float> blend_weights_;
};

// Makes a child of `parent` that shows the mesh.
MeshView& AddMesh(Object& parent, std::string name, MeshRef mesh, Material material = {});

}  // namespace platform
