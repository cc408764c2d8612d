#pragma once

#include <string>

#include "platform/scene/component.h"

namespace app {

// The first scene: asks for the microphone and, whatever the answer, goes on to `FirstLevel`.
class StartScreen : public platform::Component {
 public:
  // How high a banner will probably be on a screen of this width and density.
  static int CalculateBannerHeightPx(int width_in_pixels, float dpi);

  std::string FirstLevel;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  bool canRequestMicrophone = false;
};

}  // namespace app
