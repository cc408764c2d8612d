#pragma once

#include "platform/render/mesh.h"

namespace scenes {

// The parts of a chubby toy car that is 4 long, faces +z, and stands on the origin.

inline constexpr float kCarWheelRadius = 0.58f;
inline constexpr platform::Vec3 kCarAxles[] = {{-1.05f, kCarWheelRadius, 1.2f},
                                               {1.05f, kCarWheelRadius, 1.2f},
                                               {-1.05f, kCarWheelRadius, -1.2f},
                                               {1.05f, kCarWheelRadius, -1.2f}};
inline constexpr platform::Vec3 kCarCabinPlace{0, 1.95f, -0.3f};

// `fineness` is 1 for one car among many and 2 for a close-up.
platform::MeshRef CarBody(platform::Color paint, int fineness = 1);
// These two are centred on their own origins.
platform::MeshRef CarCabin(platform::Color paint);
platform::MeshRef CarWheel(int fineness = 1);

}  // namespace scenes
