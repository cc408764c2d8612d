#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace minigames {

// One shower of paper over its widget each time it is enabled. Runs in real time.
class Confetti : public platform::Component {
 private:
  struct Scrap {
    platform::Handle<platform::Object> object;
    platform::Vec2 start;  // in shares of the widget, from its middle
    float speed;
    float spin;
  };

  void OnCreate() override;
  void OnEnable() override { age_ = 0; }
  void OnAfterFrame() override;

  std::vector<Scrap> scraps_;
  float age_ = 0;
};

}  // namespace minigames
