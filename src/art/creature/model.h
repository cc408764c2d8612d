#pragma once

#include "art/creature/rig.h"
#include "platform/render/mesh.h"

namespace art {

constexpr int kHerdTriangles = 8000;
constexpr int kFarTriangles = 1500;

// A look's meshes in metres, skinned to the bones in the order of `Bone`.
struct Model {
  Rig rig;
  platform::MeshRef body;  // takes SkinTexture
  platform::MeshRef eyes;  // takes EyeTexture
  // Only at herd quality.
  platform::MeshRef far_body;
  platform::MeshRef far_eyes;
};

// Makes the model anew; the same look always gives the same meshes. Any thread may call.
Model MakeModel(const Look& look);

// The shared model of a look from FindLook, made on first use. Any thread may call, so a loader can warm
// the looks of its scene on a worker.
const Model& ModelOf(const Look& look);

}  // namespace art
