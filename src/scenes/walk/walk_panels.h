#pragma once

#include "world/hud/ui_walk_scene.h"

namespace scenes {

// Gives the HUD its died, game-over, no-coin, rate, more-games and exit panels, all closed.
void AddWalkPanels(world::UIWalkScene& hud);

}  // namespace scenes
