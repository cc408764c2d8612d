#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/object.h"

namespace platform {

// A recipe for an object: `build` is given a new object of that name, already in place, and furnishes it.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return build != nullptr; }
};

// Makes the object. Its components get their created calls before this returns, once all of them exist.
Object& Instantiate(const Template& recipe, Vec3 position = {}, Quat rotation = kNoRotation);
// The same, at the origin of `parent`.
Object& Instantiate(const Template& recipe, Object& parent);

// Runs `build` as a template's is run, so that it can set fields after Add and before OnCreate.
void BuildTogether(const std::function<void()>& build);

// The service that finds templates by a path. Scene builders fill it, and it empties with the scene.
class TemplateLibrary {
 public:
  void Add(std::string path, Template recipe) {
    templates_.insert_or_assign(std::move(path), std::move(recipe));
  }
  // Null when there is none.
  const Template* Find(std::string_view path) const;
  void Clear() { templates_.clear(); }

 private:
  std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace platform
