#pragma once

#include "platform/scene/component.h"

namespace world {

// Takes its effect away a while after each time it is shown.
class AutoDestroy : public platform::Component {
 public:
  bool IsDespawn = false;  // back to the effect pool, rather than destroyed
  float DestroyTime = 3;

  void OnEnable() override;
  void OnStart() override;

 private:
  void ScheduleRemoval();

  bool started_ = false;
};

}  // namespace world
