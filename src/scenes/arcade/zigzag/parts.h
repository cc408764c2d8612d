#pragma once

#include "minigames/arcade/zigzag/qelv_game_controller.h"

namespace scenes::zigzag {

using minigames::zigzag::QelvGameController;
using minigames::zigzag::QelvPlayer;

inline constexpr char kDriverLook[] = "Raptor";
inline constexpr const char* kOnlookerLooks[] = {"Tric", "Steg", "Para", "Anky"};
// The road's surface is at height 0, and the meadow lies below it.
inline constexpr float kMeadowLevel = -0.4f;
// Road pieces carry a collider on this layer. That of a corner is tagged.
inline constexpr int kRoadLayer = 8;
inline constexpr char kCornerTag[] = "Corner";

// Gives the game its meadow, the start of its road, and all that the road is made of.
void AddTrack(QelvGameController& game);
// A dinosaur in a car, facing +z.
QelvPlayer& AddDriver();

}  // namespace scenes::zigzag
