#pragma once

#include <vector>

#include "platform/core.h"
#include "platform/render/camera.h"

namespace world {

// Makes the View on its object a mirror, in the plane through the object whose normal is its up axis. For
// each camera that is about to draw it, the scene is drawn once more from the other side. A mirror seen in a
// mirror keeps its last picture.
class MirrorReflectionHDR : public platform::Component {
 public:
  // Leaves the sun's shadows, the one light that is worked out for each pixel, out of the reflection.
  bool m_DisablePixelLights = true;
  int m_TextureSize = 256;
  float m_ClipPlaneOffset = 0;  // how far along the normal the plane is pushed
  // Water is always left out.
  platform::LayerMask m_ReflectLayers = platform::LayerMask::All();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pairing {
    platform::Handle<platform::Camera> onlooker;
    platform::Handle<platform::Camera> reflection;
  };

  void Reflect(platform::Camera& onlooker);
  platform::Camera& ReflectionCameraFor(platform::Camera& onlooker);

  std::vector<Pairing> m_ReflectionCameras_;
  platform::TextureRef m_ReflectionTexture_;
};

}  // namespace world
