/*
 * Destroys an object once none of its particle systems is alive. Initialize has to run before the
 * first frame, because an empty list also counts as finished.
 */
#include "minigames/arcade/city/destroy_on_particles_done.h"

namespace minigames::DestroySpace {

using namespace platform;

void DestroyOnParticlesDone::Initialize() {
  for (Particles* system : object().AllInChildren<Particles>()) {
    system->recipe.loops = false;
    systems.emplace_back(system);
  }
}

void DestroyOnParticlesDone::OnFrame() {
  const auto alive = [](const Particles* system) { return system && system->IsAlive(); };
  if (std::ranges::none_of(systems, alive)) object().Destroy();
}

}  // namespace minigames::DestroySpace
