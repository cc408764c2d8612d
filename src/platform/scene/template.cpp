/*
 * Turns recipes into objects and finds recipes by path, leaving it to the Stage service to hold
 * back lifecycle calls.
 */
#include "platform/scene/template.h"

#include "platform/scene/engine.h"
#include "platform/scene/stage.h"

namespace platform {
namespace {

Object& Furnish(Object& object, const Template& recipe) {
  // A recipe without a build function still yields its named object, unfurnished.
  if (recipe) BuildTogether([&] { recipe.build(object); });
  return object;
}

}  // namespace

Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation) {
  // The position and rotation are set before Furnish runs, so `build` can rely on them.
  return Furnish(NewObject(recipe.name).SetLocalPosition(position).SetLocalRotation(rotation), recipe);
}

Object& Instantiate(const Template& recipe, Object& parent) {
  return Furnish(parent.AddChild(recipe.name), recipe);
}

void BuildTogether(const std::function<void()>& build) { Service<Stage>().Build(build); }

const Template* TemplateLibrary::Find(std::string_view path) const {
  const auto found = templates_.find(path);
  return found == templates_.end() ? nullptr : &found->second;
}

}  // namespace platform
