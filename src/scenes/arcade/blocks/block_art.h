#pragma once

#include "minigames/arcade/blocks/block_manager.h"
#include "scenes/games/buddy.h"

namespace scenes::blocks {

// Gives the manager its templates and its first rows. The fruit of a right block flies to `eater`.
void AddBlocks(minigames::blocks::BlockManager& manager, games::Buddy& eater);

// The bamboo rack that the rows slide down, standing on `ground`, with a golden frame round the row to tap.
void AddRack(float ground);

}  // namespace scenes::blocks
