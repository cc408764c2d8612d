#pragma once

#include <array>
#include <string>

#include "companion/pet/player_ani_controller.h"

namespace scenes::outdoor {

// What the scene connects to its hub.
struct Pet {
  companion::PlayerAniController& controller;
  // The icon that stands for each of its big actions.
  std::array<std::string, companion::kBigActionCount> action_icons;
};

// Builds the pet of that PlayerType name, with its performances, props and sequences. Its mouth follows its
// own voice and `repeated_voice`.
Pet BuildPet(const std::string& type, platform::Object& camera, platform::Speaker& repeated_voice);

// Makes its meshes ahead of time. Any thread may call.
void WarmPet(const std::string& type);

}  // namespace scenes::outdoor
