/*
 * Two ways out of a running scene: on to another through the ads service, or back into the current
 * one by name.
 */
#include "minigames/common/leave.h"

#include "app/services/ads/ads.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace minigames {

void LeaveGame(const std::string& scene) {
  app::HideBanner();
  app::LeaveFor(scene);
}

void ReloadScene() {
  platform::Scenes& scenes = platform::Service<platform::Scenes>();
  scenes.Load(scenes.CurrentName());
}

}  // namespace minigames
