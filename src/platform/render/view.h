#pragma once

#include "platform/math/geometry.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {

class Camera;
struct DrawQueue;

// For a component that wants to know when a View on its own object comes into, or leaves, every camera's
// sight. Hiding a view that was in sight counts as leaving; destroying it does not. Nothing need be drawn for
// this.
class VisibilityListener {
 public:
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 protected:
  ~VisibilityListener() = default;
};

// The base of every component that cameras can see. Disable it to hide it.
class View : public Component {
 public:
  Material material;
  // Sun shadows: see Environment::shadow_distance. Only opaque things cast them, and only lit ones show them.
  bool casts_shadow = true;
  bool receives_shadow = true;
  // Raised before a camera that has this view in sight draws, but not by a camera drawn from such a call.
  Event<Camera&> about_to_draw;

  // Whether its bounds were inside any camera's frustum at the end of the last frame.
  bool IsVisible() const { return visible_; }
  virtual Bounds WorldBounds() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Renderer;

  // Adds its triangles. Called only while the queue's viewpoint sees its bounds.
  virtual void Submit(DrawQueue& queue) const = 0;
  void TellListeners() const;

  bool visible_ = false;
};

}  // namespace platform
