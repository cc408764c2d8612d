#pragma once

#include <any>
#include <map>
#include <optional>

#include "platform/audio/clip.h"
#include "platform/core.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"

namespace minigames::DestroySpace {

// The service that keeps, by path, the resources that are neither templates nor materials.
struct Resources {
  std::map<std::string, std::any, std::less<>> by_path;
};

// Finds the game's resources by name. A missing one gives nothing.
namespace Loader {

// A new object from "Prefabs/<folder>/<name>", called <name>.
platform::Object* LoadObjectTemplate(const std::string& aPath);
// With `aDelete` the effect goes when its particles have.
platform::Object* LoadEffect(const std::string& aName, platform::Vec3 aPosition, bool aDelete);
platform::Object* LoadUI(const std::string& anUISourceName);
const platform::Material* LoadMaterial(const std::string& aPathMaterialName);
std::optional<platform::Surface> LoadPhysicMaterial(const std::string& aPathPhysicMaterialName);
platform::TextureRef LoadTexture(const std::string& aPathTextureName);
platform::Clip LoadAudio(const std::string& anAudioSourceName);
std::optional<std::string> LoadTextFile(const std::string& aPathTextFileName);
// A resource of any kind, by its whole path.
std::any LoadObject(const std::string& aPathObjectName);

}  // namespace Loader

}  // namespace minigames::DestroySpace
