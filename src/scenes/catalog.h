#pragma once

#include <string_view>

#include "platform/scene/scenes.h"

namespace scenes {

inline constexpr std::string_view kFirstScene = "Start";

// Makes every scene of the app known by its name.
void RegisterAll(platform::Scenes& scenes);

}  // namespace scenes
