#pragma once

#include "platform/scene/object.h"

namespace minigames {

// Destroys its object `life_time` seconds of game time after it starts.
class TimedRemoval : public platform::Component {
 public:
  explicit TimedRemoval(float life_time = 1) : life_time(life_time) {}

  float life_time;

 private:
  void OnStart() override { object().Destroy(life_time); }
};

}  // namespace minigames
