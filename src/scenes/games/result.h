#pragma once

#include "minigames/common/panels.h"

namespace scenes::games {

// The result panel with a pet cheering on it. It plays `fanfare`, unless that is empty, each time it shows.
minigames::ResultPanel AddGameResult(platform::Object& canvas, std::string_view pet, int skin = 0,
                                     std::string_view fanfare = "win",
                                     platform::Sprite score_icon = platform::Icon("star"));

}  // namespace scenes::games
