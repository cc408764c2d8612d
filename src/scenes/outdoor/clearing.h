#pragma once

#include "platform/math/math.h"

namespace scenes::outdoor {

// The top of the volcano, in stage metres.
inline constexpr platform::Vec3 kCrater{-9.5f, 12.5f, -80};

// The pet's home: a sandy clearing by a lake, with its jungle, volcano, neighbours and sky.
void BuildClearing();

// Makes its meshes ahead of time. Any thread may call.
void WarmClearing();

}  // namespace scenes::outdoor
