#pragma once

#include "platform/core.h"
#include "platform/physics/body.h"

namespace minigames::DestroySpace {

// The object of that name, made if the scene has none.
platform::Object& FindOrMake(const std::string& name);

// `direction` turned about the upright by a right angle, give or take: the axis that a thrown thing rolls on.
platform::Vec3 TumbleAxis(platform::Vec3 direction);

namespace TransformExtensions {

void Reset(platform::Object& t);
void ResetToParent(platform::Object& t, platform::Object& aParent);
// To the world's origin, unturned.
void ResetExcludeScale(platform::Object& t);

}  // namespace TransformExtensions

namespace ObjectExtensions {

// Throws the body up and along `direction`, tumbling.
void ImpactForce(platform::Body& body, platform::Vec3 direction, float strength);
// The highest ancestor, at most 15 up, that is reached without leaving the layer.
platform::Object& FindTopParentInCurrentLayer(platform::Object& object, int layer);
// Makes roots of the object and its descendants, or of those among them that show a mesh, and lists them.
std::vector<platform::Object*> UnparentChildren(platform::Object& object, bool only_meshes = false);

// For every particle system, or speaker, on the object and below it.
void StopInChildren(platform::Object& object);
void PlayInChildren(platform::Object& object);
void EmitInChildren(platform::Object& object, int amount);
void SetEmissionInChildren(platform::Object& object, bool state);
void SetAudioSourcesInChildren(platform::Object& object, bool state);

void SetLayerRecursively(platform::Object& object, int layer);
// Switches the direct children, and so everything below them.
void SetChildrenActiveRecursively(platform::Object& object, bool active);
// Whether the main camera has the object's position in its picture.
bool IsInView(const platform::Object& object);

}  // namespace ObjectExtensions

}  // namespace minigames::DestroySpace
