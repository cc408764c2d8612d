#pragma once

#include <memory>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer_mask.h"

namespace platform {

struct Terrain;

// Makes its object orbit a target and look at it. The heading is fixed in the world, whichever way the target
// faces, and the camera never goes under the ground.
class FreeLookCamera : public Component {
 public:
  // The place on the orbit, for game code to steer.
  float horizontal = 0;   // the camera's world yaw in degrees
  float vertical = 0.5f;  // from 0, the lowest, to 1; held within that

  Handle<Object> target;
  float look_height = 1.5f;  // of the point that it looks at, above the target's origin
  float distance = 10;
  float lowest_pitch = -5;  // degrees of looking down
  float highest_pitch = 50;
  // About how long it takes to catch up with the target, and to back off again after an obstacle.
  float lag_seconds = 0.12f;
  float ground_clearance = 0.7f;
  // Solid colliders on these layers draw it in rather than hide the target. Over terrain it rises instead.
  LayerMask obstacles;

  // Takes its place at once, with no lag: after the target has been put somewhere else.
  void Snap();

  void OnStart() override;
  void OnAfterFrame() override;

 private:
  Vec3 WantedFocus() const;
  Vec3 ClearOfGround(Vec3 position) const;
  float FreeShare(Vec3 position) const;
  void Place(float seconds);

  std::shared_ptr<const Terrain> terrain_;
  Vec3 focus_;
  Vec3 focus_velocity_;
  float share_ = 1;  // of the way from the focus to its place on the orbit
  float share_velocity_ = 0;
};

}  // namespace platform
