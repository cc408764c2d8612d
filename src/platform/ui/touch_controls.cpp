/*
 * Keeps one flag and applies it to each governed holder on joining and whenever SetEnabled runs,
 * as it does when a scene is unloaded.
 */
#include "platform/ui/touch_controls.h"

#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace platform {

TouchControls::TouchControls() {
  Service<Scenes>().unloaded.Subscribe(*this, [this] { SetEnabled(true); });
}

void TouchControls::SetEnabled(bool enabled) {
  enabled_ = enabled;
  changed_.Raise();
}

void TouchControls::Govern(Object& holder) {
  holder.SetActive(enabled_);
  changed_.Subscribe(holder, [this, &holder] { holder.SetActive(enabled_); });
}

}  // namespace platform
