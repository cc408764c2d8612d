#pragma once

#include "platform/scene/component.h"

namespace app {

// Has the canvas of its object, which scales to a reference size, match the width of a tall screen and the
// height of any other. It chooses once, at its start.
class UIResolution : public platform::Component {
 public:
  void SetCanvasResolution();

 private:
  void OnStart() override { SetCanvasResolution(); }
};

}  // namespace app
