/*
 * Keeps a toggle's state, its marks and its group in step by passing each change through SetOn.
 */
#include "platform/ui/toggle.h"

namespace platform {

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  for (const Mark& mark : marks_) {
    if (mark.object) mark.object->SetActive(mark.when == on);
  }
  if (const ToggleGroup* group = object().GetInParents<ToggleGroup>(); group && on) {
    // Those that were on raise their `changed` before this one does, when it already reads as on.
    // Toggles of a nested group are left alone.
    for (Toggle* other : group->object().AllInChildren<Toggle>()) {
      if (other != this && other->object().GetInParents<ToggleGroup>() == group) other->SetOn(false);
    }
  }
  changed.Raise(on);
}

void Toggle::ShowWhen(bool on, Object& object) {
  marks_.push_back({object, on});
  object.SetActive(on == on_);
}

void Toggle::Activate() {
  const ToggleGroup* group = object().GetInParents<ToggleGroup>();
  SetOn(!on_ || (group && !group->allows_none));
  clicked.Raise(on_);
}

}  // namespace platform
