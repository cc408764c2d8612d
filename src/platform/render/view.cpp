/*
 * Lists views with the Renderer while they are enabled, and tells listeners on the same object
 * when sight of them changes.
 */
#include "platform/render/view.h"

#include "platform/render/renderer.h"
#include "platform/scene/object.h"

namespace platform {

void View::OnEnable() { Service<Renderer>().views_.Add(*this); }

void View::OnDisable() {
  Renderer& renderer = Service<Renderer>();
  renderer.views_.Remove(*this);
  if (std::exchange(visible_, false)) renderer.just_hidden_.emplace_back(this);
}

void View::TellListeners() const {
  // Copied first, because a listener may destroy this view; the loop then stops.
  const bool visible = visible_;
  for (VisibilityListener* listener : object().All<VisibilityListener>()) {
    if (!GetLifeline().IsAlive()) return;
    visible ? listener->OnBecameVisible() : listener->OnBecameInvisible();
  }
}

}  // namespace platform
