/*
 * Copies poses between two lists of children, pairing them by index, in the first frame that finds
 * `CanSet` on and enough children under `Parent2`.
 */
#include "minigames/arcade/city/lod_set.h"

namespace minigames::DestroySpace {

using namespace platform;

void LodSet::OnFrame() {
  // A filled `Props` also marks the work as done.
  if (!CanSet || !Props.empty()) return;
  const std::vector<Object*>& originals = Parent->Children();
  // Guards the indexing of `Props2` below; surplus children of `Parent2` keep their pose.
  if (!Parent2 || Parent2->Children().size() < originals.size())
    return LogInfo("Count == {}", originals.size());
  Props.assign(originals.begin(), originals.end());
  Props2.assign(Parent2->Children().begin(), Parent2->Children().end());
  for (size_t i = 0; i < Props.size(); ++i) {
    const Object& original = *Props[i];
    Props2[i]
        ->SetLocalScale(original.LocalScale())
        .SetPosition(original.Position())
        .SetRotation(original.Rotation());
  }
}

}  // namespace minigames::DestroySpace
