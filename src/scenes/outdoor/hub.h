#pragma once

#include <array>
#include <string>

#include "app/screens/hub/ui_out_door.h"
#include "companion/pet/player_ani_controller.h"
#include "scenes/outdoor/chat_builder.h"

namespace scenes {

// The names of the icons on the buttons of the big actions.
using ActionIcons = std::array<std::string, companion::kBigActionCount>;

// Builds the main scene's buttons and all the panels behind them, and connects them to the chat and the pet.
// The buttons stay hidden until ShowMainUI. They frame the screen, and leave its middle three fifths to the
// pet.
app::UIOutDoor& BuildHub(const Chat& chat, companion::PlayerAniController& pet, const ActionIcons& actions);

}  // namespace scenes
