#include "platform/animation/property.h"

#include "platform/render/mesh_view.h"

namespace platform {

Property BlendShapeWeight(int index) {
  return PropertyOf<MeshView>(
      "blend shape " + std::to_string(index), [index](MeshView& view) { return view.BlendWeight(index); },
      [index](MeshView& view, float weight) { view.SetBlendWeight(index, weight); });
}

Property ActiveSwitch() {
  return {"active", [](Object& target) -> Property::Access {
            const Handle<Object> object = target;
            return {[object] { return object && object->IsActive() ? 1.0f : 0.0f; },
                    [object](float value) {
                      if (object) object->SetActive(value > 0.5f);
                    }};
          }};
}

}  // namespace platform
