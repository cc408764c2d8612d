#pragma once

#include "minigames/common/timed_removal.h"
#include "platform/core.h"
#include "platform/ui/widget.h"

namespace minigames::GameDrawLine {

// What a back control does.
class EscapeEvent : public platform::Component {
 public:
  // Loads `sceneName`; or, to leave the app, shows the object "ExitConfirmDialog".
  void OnEscapeClick();

  std::string sceneName;
  bool leaveTheApplication = false;
};

// Goes on to the scene "Main" after a while.
class Logo : public platform::Component {
 public:
  float sleepTime = 5;

 private:
  void OnStart() override;
};

// Removes its object `time` seconds after it starts.
struct Destroy : TimedRemoval {
  explicit Destroy(float time = 0) : TimedRemoval(time) {}
};

class StarsEffect : public platform::Component {
 public:
  // Makes `effect` as a child, where this object stands but at its own depth.
  void CreateStarsEffect();

  platform::Template effect;
  float starEffectZPosition = -5;
};

namespace UIExtension {

// The pivot stays where it is.
inline void SetSize(platform::Widget& rectangle, platform::Vec2 size) { rectangle.SetSize(size); }

}  // namespace UIExtension
}  // namespace minigames::GameDrawLine
