#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/template.h"

namespace platform {

// Reuses objects in place of making and destroying them. A returned object waits, inactive, under the
// pool's own; when it is spawned again its components get OnEnable, but no second OnCreate or OnStart.
// Templates are told apart by name.
class Pool : public Component {
 public:
  // Lets Spawn find the template by its name.
  void Add(Template recipe);

  // The pose is in the world, whatever the parent.
  Object& Spawn(const Template& recipe, Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr);
  // Null, with a logged error, for a name that was never added.
  Object* Spawn(std::string_view name, Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr);

  // Takes the object back, now or after `delay`. Does nothing to one that is not out of this pool.
  void Return(Object& object, float delay = 0);
  bool IsSpawned(const Object& object) const;

 private:
  struct Member {
    Handle<Object> object;
    std::string kind;
    Vec3 scale;
    bool spawned = true;
  };

  std::vector<Template> recipes_;
  std::vector<Member> members_;
};

}  // namespace platform
