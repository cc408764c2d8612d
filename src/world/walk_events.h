#pragma once

#include <string>
#include <string_view>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace world {

// A short message that rises over the HUD.
struct PopUp {
  std::string kind;
  std::string header;
  std::string description;
  std::string sound;
  std::string icon;
};

// The service through which creatures and the player's statistics reach the HUD, the spawner, the quests and
// the minimap. Any of those may be missing from a scene.
struct WalkEvents {
  // "Level", "Health", "LevelExp" or "Water", with its value and the greatest it can have.
  platform::Event<std::string_view, float, float> data_changed;
  // Raised every frame with whether the avatar could eat, or drink, where it stands.
  platform::Event<bool> food_in_reach;
  platform::Event<bool> water_in_reach;
  platform::Event<> game_over;

  platform::Event<const PopUp&> pop_up;
  // A creature has left the world. With true it came from the spawner, which must take it back; with false
  // it destroys itself.
  platform::Event<platform::Object&, bool> despawned;

  // The object's quest sender, if it has one with so many messages, is to send the one of that number.
  platform::Event<platform::Object&, int> quest_message;
  // The object's minimap marker, if it has one, is to be switched off.
  platform::Event<platform::Object&> marker_off;
};

// The numbers of a creature's quest messages.
inline constexpr int kKilledMessage = 0;
inline constexpr int kApproachedMessage = 1;

}  // namespace world
