#pragma once

#include "world/hud/ui_select_scene.h"

namespace scenes {

// Adds "SelectPanel", on which the user picks a land and sets off. Activate its object to show it.
world::UISelectScene& AddSceneChoicePanel(platform::Object& canvas);

}  // namespace scenes
