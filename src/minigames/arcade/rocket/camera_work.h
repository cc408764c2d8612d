#pragma once

#include <vector>

#include "platform/core.h"

namespace minigames::rocket {

// Trails its target in x and y.
class FollowCamera : public platform::Component {
 public:
  platform::Handle<platform::Object> target;
  // Added in every step, so the camera comes to rest ten times this from its target. Keep z at 0.
  platform::Vec3 offset;

 private:
  void OnPhysicsStep() override;
};

// Fades the main camera's background through a ring of colours.
class BackgroundColors : public platform::Component {
 public:
  std::vector<platform::Color> backgroundColors;
  int currentColor = 0;
  float timeForChange = 1;

  void NextColor();

 private:
  void OnFrame() override;

  float currentTime = 0;
};

// Bobs its object up and down.
class ShipWoogle : public platform::Component {
 public:
  float frequency = 1;  // radians a second
  float amplitude = 0;

 private:
  void OnStart() override { initialPos = object().Position(); }
  void OnFrame() override;

  platform::Vec3 initialPos;
};

// Moves the main camera's background a share of the way to a colour.
void FadeBackground(platform::Color color, float share);

}  // namespace minigames::rocket
