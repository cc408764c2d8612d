#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace platform {

// The service that switches every on-screen game control off, as under a panel, and on again. Each new
// scene starts with them on.
class TouchControls : public Tracked {
 public:
  TouchControls();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Has `holder`, with the stick and buttons below it, active only while the controls are on.
  void Govern(Object& holder);

 private:
  bool enabled_ = true;
  Event<> changed_;
};

}  // namespace platform
