/*
 * Turns short resource names into paths and looks them up. Objects are instantiated from templates
 * through Make, while typed resources go through LoadObject and are then cast to the wanted type.
 * A failed lookup comes back as null, an empty optional or an empty value, so callers have to
 * check.
 */
#include "minigames/arcade/city/loader.h"

#include "minigames/arcade/city/destroy_on_particles_done.h"
#include "platform/render/material_library.h"

namespace minigames::DestroySpace {

using namespace platform;

namespace {

template <class T>
std::optional<T> Load(const std::string& path) {
  const std::any resource = Loader::LoadObject(path);
  // The pointer form of any_cast gives null instead of throwing, so an empty result and one of
  // another type both end as nullopt.
  const T* typed = std::any_cast<T>(&resource);
  return typed ? std::optional(*typed) : std::nullopt;
}

Object* Make(const std::string& path) {
  const Template* recipe = Service<TemplateLibrary>().Find("Prefabs/" + path);
  return recipe ? &Instantiate(*recipe) : nullptr;
}

}  // namespace

Object* Loader::LoadObjectTemplate(const std::string& aPath) {
  Object* made = Make(aPath);
  // "Effects/Water_Prefab" has its slash at 7, so the name starts at 8 and runs to the end:
  // "Water_Prefab". A second slash would end the name. Without a slash, find gives npos, adding 1
  // wraps to 0, and the whole path is used.
  const size_t start = aPath.find('/') + 1;
  if (made) made->SetName(aPath.substr(start, aPath.find('/', start) - start));
  return made;
}

Object* Loader::LoadEffect(const std::string& aName, Vec3 aPosition, bool aDelete) {
  Object* effect = LoadObjectTemplate("Effects/" + aName + "_Prefab");
  if (!effect) return nullptr;
  effect->SetPosition(aPosition);
  if (aDelete) effect->Add<DestroyOnParticlesDone>().Initialize();
  return effect;
}

Object* Loader::LoadUI(const std::string& anUISourceName) { return Make("UI/" + anUISourceName); }

const Material* Loader::LoadMaterial(const std::string& aPathMaterialName) {
  return Service<MaterialLibrary>().Find("Materials/" + aPathMaterialName);
}

std::optional<Surface> Loader::LoadPhysicMaterial(const std::string& aPathPhysicMaterialName) {
  return Load<Surface>("PhysicMaterials/" + aPathPhysicMaterialName);
}

TextureRef Loader::LoadTexture(const std::string& aPathTextureName) {
  return Load<TextureRef>("Textures/" + aPathTextureName).value_or(nullptr);
}

Clip Loader::LoadAudio(const std::string& anAudioSourceName) {
  return Load<Clip>("Audio/" + anAudioSourceName).value_or(Clip());
}

std::optional<std::string> Loader::LoadTextFile(const std::string& aPathTextFileName) {
  return Load<std::string>(aPathTextFileName);
}

std::any Loader::LoadObject(const std::string& aPathObjectName) {
  // The order decides when a path exists in more than one place: templates win over materials, and
  // materials over the rest.
  if (const Template* recipe = Service<TemplateLibrary>().Find(aPathObjectName)) return *recipe;
  if (const Material* material = Service<MaterialLibrary>().Find(aPathObjectName)) return *material;
  const auto& others = Service<Resources>().by_path;
  const auto found = others.find(aPathObjectName);
  return found == others.end() ? std::any() : found->second;
}

}  // namespace minigames::DestroySpace
