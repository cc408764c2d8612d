#pragma once

#include "platform/services/sky.h"

namespace art {

// Gives the scene a sky with its eleven weathers, and the clouds, rain, snow and rainbow that show them round
// the main camera. `view_distance` is how far one can see in clear air; clouds keep just inside the camera's
// far plane. `scale` sizes raindrops and snowflakes: 1 suits a camera some 15 units from what it looks at. A
// narrow lens needs a smaller rainbow.
//
//   0 sunny   1 to 4 ever more cloud and wind   5 fog   6 rain   7 thunder   8 snow   9 blizzard   10 rainbow
platform::Sky& AddSky(float view_distance, float scale = 1, float rainbow_size = 1);

}  // namespace art
