#pragma once

#include <map>
#include <optional>
#include <string>

#include "world/creature.h"

namespace scenes {

// Keeps a creature's feet on the ground: its gaits play at the pace at which it really moves, and its figure
// is set down exactly, although the body itself hangs on a spring. Add it after the species.
class Footwork : public platform::Component {
 public:
  // By the full name of each gait's state, the speed that its clip was made for.
  using Speeds = std::map<std::string, float, std::less<>>;

  Footwork(world::Creature& creature, platform::Object& figure, const Speeds& speeds, float walking_speed)
      : creature_(creature), figure_(figure), speeds_(speeds), walking_speed_(walking_speed) {}

  void OnEnable() override;
  void OnFrame() override;
  void OnAfterFrame() override;

 private:
  void SmoothTurn();
  void SetDown(float ground);

  world::Creature& creature_;
  platform::Object& figure_;
  const Speeds& speeds_;
  float walking_speed_;
  float planted_ = 0;  // how much of the gap to the ground the figure makes up
  std::optional<float> shown_yaw_;
};

}  // namespace scenes
