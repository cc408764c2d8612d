#pragma once

// The layers and tags of the walk scenes.
namespace world {

inline constexpr int kDefaultLayer = 0;  // creatures, rocks and the like
inline constexpr int kWaterLayer = 4;    // a thin trigger whose top is the surface
inline constexpr int kWalkLayer = 8;     // the ground
inline constexpr int kTreeLayer = 9;
inline constexpr int kPlayerLayer = 10;
inline constexpr int kLimbLayer = 11;  // heads and tails, which pass through the ground and trees

inline constexpr char kCreatureTag[] = "Creature";
inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kEnemyTag[] = "Enemy";
inline constexpr char kMainCameraTag[] = "MainCamera";

}  // namespace world
