#pragma once

#include <array>
#include <vector>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace app {

// Lets a scene turn between portrait and landscape. Build the scene for portrait; at each turn this adapts
// the canvases, the camera and the touch buttons, and hides the ads. Any of the handles may be empty.
class UIScreenOrientation : public platform::Component {
 public:
  static bool CheckLandscape();
  // Places the buttons about the bottom right corner of their parent. They fit if no wider than 200 units.
  void SetTouchButtons();

  // Canvases that scale to a reference size. One that scales by the screen's short side needs no entry.
  std::vector<platform::Handle<platform::Canvas>> UICanvas;
  platform::Vec2 ResolutionLandscape{800, 480};
  platform::Vec2 ResolutionPortrait{480, 800};
  platform::Handle<platform::Camera> CameraSet;
  platform::Handle<platform::Object> Tips;  // Shown once for each installation, until a touch or a turn.
  std::array<platform::Handle<platform::Widget>, 4> TouchButtons;
  bool IsLandscape = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Turn();
  void HideTips();
};

}  // namespace app
