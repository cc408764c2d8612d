#pragma once

#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/ui/widget.h"

namespace platform {

// Brings its widget in with a fade and a bounce whenever the object becomes active, and takes it out again
// the same way. Runs in real time, so also while the game is paused. It drives the object's Group.
class Popup : public Component {
 public:
  // Activates the object, or turns a Hide round.
  void Show();
  // Stops taking touches at once, and deactivates the object when the motion is over.
  void Hide();
  // Active and not on its way out.
  bool IsShown() const;

  Event<> hidden;  // At the end of a Hide.

  // What bounces. It is also scaled down as far as it takes to keep `margin` inside the popup's widget, so
  // one design serves both orientations. Without it there is only the fade.
  Handle<Widget> card;
  Vec2 margin{40, 70};

 private:
  void OnEnable() override;
  void OnFrame() override;
  void SetLeaving(bool leaving);
  void Advance(float step);

  float progress_ = 0;
  bool leaving_ = false;
};

}  // namespace platform
