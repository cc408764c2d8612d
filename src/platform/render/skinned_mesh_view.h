#pragma once

#include <vector>

#include "platform/render/mesh_view.h"

namespace platform {

// A mesh that bends with a skeleton of objects. It does not receive sun shadows unless told to.
class SkinnedMeshView : public MeshView {
 public:
  explicit SkinnedMeshView(MeshRef shown = nullptr, Material look = {});

  // The objects that the mesh's skin weights count, at most 256. The pose in which they stand now, relative
  // to this view's object, is taken as the one that the mesh was made in.
  void SetBones(const std::vector<Object*>& bones);
  // The same with that pose given: for each bone, from the mesh's space to the bone's.
  void SetBones(const std::vector<Object*>& bones, const std::vector<Mat4>& mesh_to_bone);

  // The mesh's bounds as the first bone carries them, with a margin for what the others do.
  Bounds WorldBounds() const override;

 private:
  struct Bone {
    Handle<Object> object;
    Mat4 from_mesh;
  };

  void Submit(DrawQueue& queue) const override;
  Mat4 MeshToWorld(const Bone& bone) const;

  std::vector<Bone> bones_;
};

}  // namespace platform
