#pragma once

#include <vector>

#include "art/creature/figure.h"
#include "art/creature/motion.h"
#include "platform/render/image.h"

namespace gallery {

struct Shot {
  float yaw = 50;  // of the camera, from the creature's front towards its right
  float pitch = 9;
  int size = 360;     // pixels
  bool face = false;  // a close-up
  int skin = 0;
  bool far = false;  // the far meshes
};

// Photographs creatures on a plain floor. Needs a running engine.
platform::Image Portrait(const art::Look& look, const art::Posture& posture, const Shot& shot);

// Pictures of the motion as an animator plays it. In a gait the floor's marks pass at the ground speed, so a
// planted foot must stay on its mark.
std::vector<platform::Image> FilmStrip(const art::Look& look, art::Motion motion, int frames,
                                       const Shot& shot);

// The pictures, all of one size, in rows.
platform::Image Sheet(const std::vector<platform::Image>& pictures, int columns);

}  // namespace gallery
