#pragma once

// Small things that every mini-game's builder needs.

#include <string_view>

#include "art/effects/effects.h"
#include "art/landscape/plants.h"
#include "platform/audio/speaker.h"
#include "platform/scene/scenes.h"

namespace scenes::games {

// assets/minigames/<name>.svg, with so many pixels on its longer side.
platform::TextureRef Drawing(std::string_view name, int pixels = 0);

// A speaker at the music's level. It starts at once if `plays`.
platform::Speaker& AddMusic(platform::Object& object, std::string_view sound, bool plays = true);
void PlaySound(std::string_view sound, float pitch = 1, float volume = 1);

// One burst, drawn over every board.
void Burst(art::Effect effect, platform::Vec3 position, float scale = 1);
// Swells from `from` times its present size back to that.
void Pop(platform::Object& object, float from = 1.3f);

// A plant with a soft shadow below it.
platform::Object& AddShadedPlant(platform::Object& parent, art::Plant plant, platform::Vec3 position,
                                 float height, int variant, art::Detail detail = art::Detail::kNear);

// What to make on a worker while a scene loads.
struct Cast {
  std::vector<std::string> pets, herd, sounds;
};
platform::SceneRecipe RecipeOf(std::function<void()> build, Cast cast);

}  // namespace scenes::games
