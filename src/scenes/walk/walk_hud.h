#pragma once

#include <functional>

#include "scenes/walk/walk_stage.h"
#include "world/hud/ui_walk_scene.h"

namespace scenes {

// Which of the action buttons an avatar has a use for.
struct AvatarControls {
  bool attacks = true;
  bool grazes = false;
  bool swims = false;    // and so neither drinks nor sleeps
  bool jumps = false;    // or rears up
  bool pitches = false;  // climbs and dives
  // Set for the flying player, who has this button, a bite, a howl and a water bar, and nothing else.
  std::function<void()> fly_or_land{};
};

struct WalkHud {
  world::UIWalkScene& hud;
  platform::Object& pop_ups;
};

// The bars, the map, the controls, and every panel of a walk scene.
WalkHud BuildWalkHud(const WalkStage& stage, platform::Object& avatar, const AvatarControls& controls);

}  // namespace scenes
