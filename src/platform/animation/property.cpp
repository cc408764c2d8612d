/*
 * Exposes an object's active state as a number, so a blend from 0 to 1 flips it just past the
 * middle; a lost object reads as 0.
 */
#include "platform/animation/property.h"

namespace platform {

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
