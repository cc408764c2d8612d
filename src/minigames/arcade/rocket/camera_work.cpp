/*
 * Three small per-step movers for a scene: a camera that trails a target, a background that fades
 * from colour to colour, and an object that bobs on a sine.
 */
#include "minigames/arcade/rocket/camera_work.h"

#include "platform/render/camera.h"

namespace minigames::rocket {

using namespace platform;

void FollowCamera::OnPhysicsStep() {
  constexpr float kSpeedPerUnit = 5, kShare = 0.25f;
  if (!target) return;
  const Vec3 position = object().Position();
  const Vec3 gap(Vec2(target->Position() - position), 0);
  // In a step of 0.02 seconds this covers 5 * 0.02 = 0.1 of the gap, and the Lerp below keeps a
  // quarter of that, so 2.5% a step.
  const Vec3 targetPos = position + gap * kSpeedPerUnit * Time::Delta();
  object().SetPosition(Lerp(position, targetPos + offset, kShare));
}

void BackgroundColors::NextColor() {
  // Wraps after the last colour: with three, 2 leads to 0. The list must not be empty, as the
  // remainder would divide by zero.
  currentColor = (currentColor + 1) % std::ssize(backgroundColors);
  currentTime = 0;
}

void BackgroundColors::OnFrame() {
  currentTime += Time::Delta();
  FadeBackground(backgroundColors[currentColor], currentTime / timeForChange);
}

void ShipWoogle::OnFrame() {
  object().SetPosition(initialPos + kUp * std::sin(Time::Now() * frequency) * amplitude);
}

void FadeBackground(Color color, float share) {
  std::optional<Color>& background = Camera::Main()->background;
  // Starts from the present background, not from the colour before the fade, so repeated calls add
  // up. Without a background it takes the colour at once.
  background = Lerp(background.value_or(color), color, share);
}

}  // namespace minigames::rocket
