#pragma once

#include "minigames/puzzles/jump/game_jump_manager.h"

namespace scenes::puzzles {

// Everything that can be stood on has its top at y = 0.
inline constexpr float kWaterLevel = -0.3f;

// Clear water over a reef, which keeps up with `camera` along z.
void AddLagoon(platform::Object& camera);

// A raft, a lily pad and a turtle, worth 1, 2 and 3 points.
std::vector<platform::Template> FloatTemplates();
platform::Template GoldTemplate();
// The islet at the origin that the hopper starts on.
platform::Object& AddIslet();

}  // namespace scenes::puzzles
