/*
 * Hands out objects built from templates and takes them back for reuse. Spawn first searches the
 * member list for an idle object of the same template name, and builds a new one if there is none;
 * Return marks the object idle and switches it off. Both work on that one list, which Spawn first
 * clears of destroyed and doomed objects.
 */
#include "platform/scene/pool.h"

#include "platform/device/log.h"

namespace platform {
namespace {

std::string ReturnTimer(const Object& object) { return "Return" + std::to_string(object.Id()); }

}  // namespace

void Pool::Add(Template recipe) { recipes_.push_back(std::move(recipe)); }

Object& Pool::Spawn(const Template& recipe, Vec3 position, Quat rotation, Object* parent) {
  std::erase_if(members_, [](const Member& member) { return !member.object || member.object->IsDoomed(); });
  const auto place = [&](Object& spawned) -> Object& {
    return spawned.SetParent(parent, Object::Keep::kLocalPose).SetPosition(position).SetRotation(rotation);
  };
  for (Member& member : members_) {
    if (member.spawned || member.kind != recipe.name) continue;
    // Set before SetActive, whose OnEnable calls may spawn from this pool and must not be given
    // this object too.
    member.spawned = true;
    return place(*member.object).SetLocalScale(member.scale).SetActive(true);
  }
  Object& fresh = place(NewObject(recipe.name));
  BuildTogether([&] {
    if (recipe) recipe.build(fresh);
    // The scale is noted as the recipe left it, for later spawns to put back.
    members_.push_back({fresh, recipe.name, fresh.LocalScale()});
  });
  return fresh.SetActive(true);
}

Object* Pool::Spawn(std::string_view name, Vec3 position, Quat rotation, Object* parent) {
  const auto recipe = std::ranges::find(recipes_, name, &Template::name);
  if (recipe != recipes_.end()) return &Spawn(*recipe, position, rotation, parent);
  LogError("The pool \"{}\" has no template \"{}\"", object().Name(), name);
  return nullptr;
}

void Pool::Return(Object& spawned, float delay) {
  const auto member = std::ranges::find(members_, &spawned, [](const Member& m) { return m.object.Get(); });
  if (member == members_.end() || !member->spawned) return;
  if (delay > 0) {
    After(ReturnTimer(spawned), delay, [this, handle = Handle<Object>(spawned)] {
      // The object may be destroyed during the delay, which leaves the handle empty.
      if (handle) Return(*handle);
    });
    return;
  }
  // A return that is still pending must not cut the object's next life short.
  CancelTimer(ReturnTimer(spawned));
  // Cleared first, so a Return made from an OnDisable ends at the test above.
  member->spawned = false;
  spawned.SetActive(false).SetParent(&object(), Object::Keep::kLocalPose);
}

bool Pool::IsSpawned(const Object& candidate) const {
  return std::ranges::any_of(members_,
                             [&](const Member& m) { return m.spawned && m.object.Get() == &candidate; });
}

}  // namespace platform
