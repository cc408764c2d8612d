#pragma once

#include <string>

namespace minigames {

// Hides the banners and goes to `scene`, through an interstitial when the pacing allows one. Paying is the
// caller's business.
void LeaveGame(const std::string& scene = "Games");

// Loads the present scene afresh at the end of the frame.
void ReloadScene();

}  // namespace minigames
