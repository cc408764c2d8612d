#pragma once

// The parts that the rocket's scene is put together from.

#include <array>

#include "minigames/arcade/rocket/gui_manager.h"
#include "minigames/arcade/rocket/obstacle_creator.h"
#include "minigames/arcade/rocket/ship_controller.h"
#include "scenes/games/buddy.h"

namespace scenes::rocket {

inline constexpr char kPilot[] = "Rex";
inline constexpr int kMoonHeight = 100;  // metres
// The margin that keeps a tall panel off the banner on a wide screen.
inline constexpr float kClearOfBanner = 150;

// Upgrades come in three grades, from the cheapest to the best.
inline constexpr std::array kGradeColors = {platform::Rgb(0x6CCB3C), platform::Rgb(0x3FB4F7),
                                            platform::Rgb(0xA97CF2)};
// Their ids by grade. Of the thrusts, the first is the strongest.
inline constexpr std::array kThrustIds = {"THRUST_3", "THRUST_2", "THRUST_1"};
inline constexpr std::array kGasIds = {"GAS_1", "GAS_2", "GAS_3"};
inline constexpr std::array kMagnetIds = {"MAGNET_1", "MAGNET_2", "MAGNET_3"};

// The rocket with its pilot and the parts that are equipped, about three units tall round the origin.
games::Buddy& AddRocketModel(platform::Object& object);

// The launch site, and the clouds, stars and planets behind the shaft.
void AddSky();

// Gives the creator its templates and tuning, and builds the ground and the lowest walls.
void FurnishShaft(minigames::rocket::ObstacleCreator& shaft);

// A screen that fades, hidden at first unless `shown`. Add its content to its object.
minigames::rocket::UIScreenDisplay& AddScreen(platform::Object& canvas, std::string name, bool shown = false);
// The HUD and every panel.
void AddScreens(minigames::rocket::GUIManager& gui);
// The shop, with its products, its preview and the screen "NoCoins".
minigames::rocket::UIScreenDisplay& AddShop(platform::Object& canvas);

}  // namespace scenes::rocket
