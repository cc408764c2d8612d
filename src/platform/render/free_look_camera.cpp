/*
 * Keeps an object on an orbit round a smoothed focus point above its target. Snap and OnAfterFrame
 * bring focus_ up to date and then call Place, which turns horizontal and vertical into an orbit
 * position, lifts it over the terrain, draws it in ahead of obstacles and aims the object back at
 * the focus.
 */
#include "platform/render/free_look_camera.h"

#include "platform/physics/physics.h"
#include "platform/physics/terrain.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// Places along the line of sight at which the ground is checked.
constexpr int kSightSamples = 4;
constexpr float kNearestShare = 0.15f;
// Straight down would leave it no heading.
constexpr float kSteepestPitch = 85;

}  // namespace

void FreeLookCamera::OnStart() {
  terrain_ = ActiveTerrain();
  Snap();
}

void FreeLookCamera::Snap() {
  if (!target) return;
  focus_ = WantedFocus();
  focus_velocity_ = {};
  share_ = 1;
  Place(0);
}

void FreeLookCamera::OnAfterFrame() {
  if (!target) return;
  if (Time::Delta() > 0)
    focus_ = SmoothDamp(focus_, WantedFocus(), focus_velocity_, lag_seconds, Time::Delta());
  Place(Time::Delta());
}

Vec3 FreeLookCamera::WantedFocus() const { return target->Position() + kUp * look_height; }

// Raises a place until it is above the terrain and can see the focus over it.
Vec3 FreeLookCamera::ClearOfGround(Vec3 position) const {
  if (!terrain_) return position;
  for (int i = 1; i <= kSightSamples; ++i) {
    const float share = static_cast<float>(i) / kSightSamples;
    const Vec3 point = Lerp(focus_, position, share);
    // Lifting the far end by h lifts the sight line at a share by h * share, hence the division:
    // ground 1 above the halfway point asks for 1 / 0.5 + 0.7 = 2.7. Later samples see the place
    // as already raised.
    position.y += std::max((terrain_->GroundY(point) - point.y) / share + ground_clearance, 0.0f);
  }
  return position;
}

float FreeLookCamera::FreeShare(Vec3 position) const {
  const auto hit = Linecast(focus_, position, {.layers = obstacles, .triggers = false, .ignore = target});
  // A hit 4 along a line of 10 gives (4 - 0.7) / 10 = 0.33; a hit at 1 would give 0.03 and is held
  // at kNearestShare.
  return hit ? std::max((hit->distance - ground_clearance) / glm::distance(focus_, position), kNearestShare)
             : 1;
}

void FreeLookCamera::Place(float seconds) {
  vertical = Clamp01(vertical);
  horizontal = Repeat(horizontal, 360);
  const Vec3 back = Euler(Lerp(lowest_pitch, highest_pitch, vertical), horizontal, 0) * -kForward;
  const Vec3 orbit = ClearOfGround(focus_ + back * distance);

  if (seconds > 0) share_ = SmoothDamp(share_, 1, share_velocity_, lag_seconds, seconds);
  // Backing off is smoothed, but an obstacle draws the camera in within the same frame.
  share_ = std::min(share_, FreeShare(orbit));
  const Vec3 position = ClearOfGround(Lerp(focus_, orbit, share_));
  // Taken from the final place, since the lifting has changed the pitch.
  const float pitch = Degrees(std::atan2(position.y - focus_.y, glm::length(Flat(position - focus_))));
  object().SetPosition(position).SetRotation(Euler(std::min(pitch, kSteepestPitch), horizontal, 0));
}

}  // namespace platform
