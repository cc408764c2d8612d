#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace art {

enum class Prop { kEgg, kNest, kApple, kCoin, kBone, kBall, kCrate, kStar, kDrop, kFish };
inline constexpr int kPropCount = static_cast<int>(Prop::kFish) + 1;

// A prop centred on the origin, one unit across its longest side. Flat ones (coin, star) face -z; the
// fish swims to +z. Eggs, apples, balls and fish come in several colours, chosen by `variant`, which wraps.
// Made on first use and then shared.
platform::MeshRef PropMesh(Prop prop, int variant = 0);
platform::Material PropMaterial(Prop prop);

// Adds a child, named as the prop ("Egg"), with its centre at a local position.
platform::Object& AddProp(platform::Object& parent, Prop prop, platform::Vec3 position, float size = 1,
                          int variant = 0);

}  // namespace art
