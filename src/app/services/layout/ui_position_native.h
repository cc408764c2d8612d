#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace app {

// Places a container below the screen's notch, once, for a layout that is designed in a fixed width.
class UIPositionNative : public platform::Component {
 public:
  void SetUGUI();

  platform::Handle<platform::Widget> RectCavas;
  platform::Handle<platform::Canvas> UIScaler;
  platform::Handle<platform::Widget> ContainerUGUI;
  float UIWidth = 1280;
  platform::Vec2 Offset;
  float rectScale = 1;
  platform::Rect SafeArea;

 private:
  void OnStart() override;
  float PositionAcross() const;
};

}  // namespace app
