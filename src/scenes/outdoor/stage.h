#pragma once

#include "platform/core.h"

// The main scene is laid out in the pet's own terms: metres from where it stands, with +z towards the child
// and +x to the pet's right, which is the left of the picture.
namespace scenes::outdoor {

// World units. The sequences' fixed camera moves, of 8 to 21 units, are then a step or two.
inline constexpr float kUnitsPerMetre = 8;

constexpr platform::Vec3 InWorld(platform::Vec3 on_stage) {
  return {-on_stage.x * kUnitsPerMetre, on_stage.y * kUnitsPerMetre, -on_stage.z * kUnitsPerMetre};
}

// A root object whose children are placed in those terms.
platform::Object& NewStage(std::string name);

// The main camera, under an object "CameraRig" that can be shaken.
platform::Object& AddStageCamera();

// A place for the camera to fly to.
platform::Object& NewViewpoint(platform::Vec3 eye, platform::Vec3 looking_at);

// A soft shadow that stays on the ground however its object hops.
void AddGroundShadow(platform::Object& object, platform::Vec2 radii);

}  // namespace scenes::outdoor
