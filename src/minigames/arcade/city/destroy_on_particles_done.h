#pragma once

#include "platform/core.h"
#include "platform/render/particles.h"

namespace minigames::DestroySpace {

// Removes an effect when all of its particle systems have run out.
class DestroyOnParticlesDone : public platform::Component {
 public:
  // Collects the systems, and ends their looping.
  void Initialize();

 private:
  void OnFrame() override;

  std::vector<platform::Handle<platform::Particles>> systems;
};

}  // namespace minigames::DestroySpace
