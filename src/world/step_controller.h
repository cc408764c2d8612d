#pragma once

#include <memory>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core.h"
#include "platform/physics/terrain.h"

namespace world {

// Plays the footstep of whichever ground texture is strongest underfoot.
class StepController : public platform::Component {
 public:
  platform::Handle<platform::Object> PosTrans;  // whose ground is sampled; unset, its own object's
  std::vector<platform::Clip> StepSounds;       // by texture layer
  bool CanUse = true;                           // false: the species plays its own step
  int surfaceIndex = 0;                         // the layer of the last step

  // Silent without a terrain, and on a layer that has no clip.
  void PlayStepSound();
  std::vector<float> GetTextureMix(platform::Vec3 worldPos) const;
  // Of equals, the first.
  int GetMainTexture(platform::Vec3 worldPos) const;

  void OnStart() override;

 private:
  std::shared_ptr<const platform::Terrain> terrain_;
};

}  // namespace world
