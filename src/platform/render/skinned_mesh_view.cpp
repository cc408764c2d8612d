/*
 * Bends one mesh with a set of scene objects. SetBones pairs each object with a matrix from the
 * mesh's space to that object's, and MeshToWorld joins this pose with where the object stands now.
 * Submit appends the results to the bone list that the queue's items share, and marks the view's
 * own item with its range there.
 */
#include "platform/render/skinned_mesh_view.h"

#include "platform/device/log.h"
#include "platform/render/draw_queue.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

constexpr float kBoundsMargin = 0.15f;  // of the mesh's diagonal

}  // namespace

SkinnedMeshView::SkinnedMeshView(MeshRef shown, Material look) : MeshView(std::move(shown), std::move(look)) {
  receives_shadow = false;
}

void SkinnedMeshView::SetBones(const std::vector<Object*>& bones) {
  std::vector<Mat4> mesh_to_bone;
  for (const Object* bone : bones) {
    // From mesh to world to bone: until something moves, MeshToWorld gives back this view's own
    // matrix. A null bone keeps its slot, so later indices still match the skin weights.
    mesh_to_bone.push_back(bone ? glm::inverse(bone->WorldMatrix()) * object().WorldMatrix() : Mat4(1));
  }
  SetBones(bones, mesh_to_bone);
}

void SkinnedMeshView::SetBones(const std::vector<Object*>& bones, const std::vector<Mat4>& mesh_to_bone) {
  bones_.clear();
  if (bones.size() != mesh_to_bone.size() || bones.size() > DrawQueue::kMaxBones) {
    return LogError("{} cannot be skinned to {} bones with {} poses", object().Name(), bones.size(),
                    mesh_to_bone.size());
  }
  for (std::size_t i = 0; i < bones.size(); ++i) bones_.push_back({bones[i], mesh_to_bone[i]});
}

Mat4 SkinnedMeshView::MeshToWorld(const Bone& bone) const {
  return bone.object ? bone.object->WorldMatrix() * bone.from_mesh : object().WorldMatrix();
}

Bounds SkinnedMeshView::WorldBounds() const {
  if (!mesh || bones_.empty() || mesh->LocalBounds().IsEmpty()) return MeshView::WorldBounds();
  const Bounds& at_rest = mesh->LocalBounds();
  // A mesh of 2 x 2 x 1 has a diagonal of 3 and so grows by 0.45 on each side, before the first
  // bone's matrix scales it.
  const float margin = glm::length(at_rest.Size()) * kBoundsMargin;
  return Bounds{at_rest.min - margin, at_rest.max + margin}.Transformed(MeshToWorld(bones_.front()));
}

void SkinnedMeshView::Submit(DrawQueue& queue) const {
  const std::size_t items_before = queue.items.size();
  MeshView::Submit(queue);
  // The base may have queued nothing; the last item would then belong to another view.
  if (queue.items.size() == items_before || queue.items.back().mesh->Data().skin.empty()) return;
  queue.items.back().bones = {static_cast<std::uint32_t>(queue.bones.size()),
                              static_cast<std::uint32_t>(bones_.size())};
  // The item's range was taken before this, so its start is right and its count leaves out the
  // filler that aligns the next mesh's bones.
  for (const Bone& bone : bones_) queue.bones.push_back(RowsOf(MeshToWorld(bone)));
  while (queue.bones.size() % DrawQueue::kBoneAlignment != 0) queue.bones.emplace_back(1);
}

}  // namespace platform
