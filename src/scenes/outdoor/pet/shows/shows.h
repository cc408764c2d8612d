#pragma once

// Everything that the pet performs. Each suits every kind of pet.

#include "scenes/outdoor/pet/performance.h"

namespace scenes::outdoor::show {

// everyday.cpp. The first three loop; fidgets are silent, since the microphone listens meanwhile.
Performance Idle();
Performance Listen();
Performance Talk();
std::vector<Performance> Fidgets(const Actor& actor);
Performance Greeting();

// touches.cpp. Sides are the pet's own: 1 is its right.
Performance Bonk();
Performance Tickle();
Performance StubbedToe(const Actor& actor);
Performance Slip(const Actor& actor);
Performance Pirouette();
Performance Cartwheel();
Performance SpunOut(int side);

// play.cpp
Performance Ball(const Actor& actor);
Performance Dance(const Actor& actor);
// Its sequence lifts the pet at the start and lowers it at kBubbleDescent.
Performance Bubble();
inline constexpr float kBubbleDescent = 7.1f;
// Its sequence carries the butterfly along ButterflyPath, in stage metres.
Performance Butterfly();
std::vector<platform::Vec3> ButterflyPath();
inline constexpr float kButterflyTakesOff = 0.3f, kButterflyFlight = 7;

// noise.cpp
Performance Roar(const Actor& actor);
inline constexpr float kRoarTime = 4.6f;
// Timed to MoveItemSmiTwo, which knocks the camera over.
Performance Sneeze();
// Rings of sound for a roar that starts at `from`.
void AddRoarRings(PropShow& props, platform::Vec3 mouth, float from);
Cue VolcanoAnswers(float time);

// care.cpp
// The pet first hops `aside` metres to its right, where a camera may follow. The extras are five apples.
Performance Apples(const Actor& actor, float aside);
// Timed to MoveItemsThree. The extra is the baby.
Performance Egg(const Actor& actor);
inline constexpr float kHatchTime = 4.8f;
Performance Nap(const Actor& actor);
// Timed to MoveRaptorFour. The extras are the melon's four stages.
Performance Melon(const Actor& actor);

}  // namespace scenes::outdoor::show
