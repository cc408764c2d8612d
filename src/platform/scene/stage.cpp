/*
 * Owns the objects, decides which components are live and calls their hooks. Awaken sends
 * OnCreate, UpdateLiveness sends OnEnable and OnDisable, and StartNewcomers sends OnStart before
 * Call runs the hooks of a step or frame. Destruction has two stages: Retire and Destroy make the
 * last calls and mark things dying, while the memory stays until FreeTheDead, so the raw pointers
 * in the lists hold good in between.
 */
#include "platform/scene/stage.h"

#include "platform/scene/clock.h"
#include "platform/scene/engine.h"
#include "platform/scene/guarded.h"

namespace platform {
namespace {

void Invoke(Component& component, void (Component::*hook)()) {
  Guarded([&] { return fmt::format("{} of \"{}\"", typeid(component).name(), component.object().Name()); },
          [&] { (component.*hook)(); });
}

}  // namespace

Object& Stage::NewObject(std::string name) {
  return *objects_.emplace_back(new Object(std::move(name), ++last_id_));
}

void Stage::Register(Component& component, unsigned hooks) {
  if (component.object_->dying_) {
    component.dying_ = true;
    component.Expire();
    return;
  }
  components_.push_back(&component);
  for (int hook = 0; hook < kHookCount; ++hook) {
    // Bit n enters list n: hooks of 5, binary 101, means lists 0 and 2, which Call runs as
    // OnPhysicsStep and OnAfterFrame.
    if (hooks >> hook & 1) hooked_[hook].push_back(&component);
  }
  component.held_ = build_depth_ > 0;
  if (component.held_) {
    held_.push_back(&component);
  } else {
    Awaken({&component});
  }
}

void Stage::Build(const std::function<void()>& build) {
  ++build_depth_;
  Guarded("a builder", build);
  // A nested build leaves its components to the outermost one, so all of them exist before the
  // first OnCreate.
  if (--build_depth_ > 0) return;
  const std::vector<Component*> built = std::exchange(held_, {});
  // All are let go before the first OnCreate, which may activate others of the batch; created_
  // keeps those from a second OnCreate.
  for (Component* component : built) component->held_ = false;
  Awaken(built);
}

void Stage::Retag(Object& object, std::string tag) {
  if (!object.tag_.empty()) tagged_[object.tag_].erase(object.id_);
  object.tag_ = std::move(tag);
  if (!object.tag_.empty() && !object.dying_) tagged_[object.tag_][object.id_] = &object;
}

std::vector<Object*> Stage::ActiveWithTag(std::string_view tag) const {
  std::vector<Object*> active;
  if (const auto found = tagged_.find(tag); found != tagged_.end()) {
    for (const auto& [id, object] : found->second) {
      if (object->active_in_scene_) active.push_back(object);
    }
  }
  return active;
}

void Stage::Propagate(Object& object, std::vector<Component*>& affected) {
  const bool active = object.active_ && (!object.parent_ || object.parent_->active_in_scene_);
  // The children follow from this object's state, so if it has not changed the whole branch is
  // skipped, such as a switched-off child of a parent that comes on.
  if (std::exchange(object.active_in_scene_, active) == active) return;
  for (const auto& component : object.components_) affected.push_back(component.get());
  for (Object* child : object.children_) Propagate(*child, affected);
}

void Stage::UpdateActivity(Object& object) {
  std::vector<Component*> affected;
  Propagate(object, affected);
  if (object.active_in_scene_) return Awaken(affected);
  for (Component* component : affected) {
    // Only routines end here; timers are not cancelled when an object goes inactive.
    component->StopRoutines();
    UpdateLiveness(*component);
  }
}

void Stage::Awaken(const std::vector<Component*>& components) {
  // Every test is made at the moment of the call, since the calls before it may have changed anything.
  for (Component* component : components) {
    if (component->created_ || component->held_ || component->dying_ || !component->object_->active_in_scene_)
      continue;
    component->created_ = true;
    Invoke(*component, &Component::OnCreate);
  }
  // A second pass, so that for new components A and B both OnCreate calls come before both
  // OnEnable calls.
  for (Component* component : components) UpdateLiveness(*component);
}

void Stage::UpdateLiveness(Component& component) {
  const bool live =
      component.created_ && component.enabled_ && !component.dying_ && component.object_->active_in_scene_;
  // live_ holds what the component was last told, so a repeated call sends nothing. A component of
  // a doomed object can still be disabled but no longer enabled.
  if (live == component.live_ || (live && component.object_->IsDoomed())) return;
  component.live_ = live;
  if (live && !component.started_) newcomers_.emplace_back(&component);
  Invoke(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Stage::StartNewcomers() {
  // An OnStart may bring in more newcomers, which start in this same call. One that is not live
  // now is dropped, and queued again when it next comes to life.
  while (!newcomers_.empty()) {
    for (const Handle<Component>& component : std::exchange(newcomers_, {})) {
      if (!component || !component->live_ || component->started_ || component->object_->IsDoomed()) continue;
      component->started_ = true;
      Invoke(*component, &Component::OnStart);
    }
  }
}

void Stage::Call(Hook hook) {
  constexpr void (Component::*kCalls[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                             &Component::OnAfterFrame};
  StartNewcomers();
  // By index: a call may add components.
  for (size_t i = 0; i < hooked_[hook].size(); ++i) {
    Component& component = *hooked_[hook][i];
    // A component added during the loop is reached but not yet started, so its hooks wait for a
    // later Call.
    if (component.live_ && component.started_) Invoke(component, kCalls[hook]);
  }
}

void Stage::DestroyLater(Object& object, float delay) {
  if (delay <= 0) object.doomed_ = true;
  dooms_.push_back({&object, Service<Clock>().game_time + delay});
}

void Stage::RemoveLater(Component& component) { removals_.emplace_back(&component); }

void Stage::Condemn(Object& object, std::vector<Object*>& objects, std::vector<Component*>& components) {
  // One root may lie under another or be listed twice; each object is still collected once.
  if (std::exchange(object.dying_, true)) return;
  objects.push_back(&object);
  for (const auto& component : object.components_) {
    if (!component->dying_) components.push_back(component.get());
  }
  for (Object* child : object.children_) Condemn(*child, objects, components);
}

// In passes, so that each OnDisable and OnDestroy finds the others that go with it still usable.
void Stage::Retire(const std::vector<Component*>& components) {
  for (Component* component : components) component->dying_ = true;
  for (Component* component : components) UpdateLiveness(*component);
  // After OnDisable, so that routines and timers started there go too.
  for (Component* component : components) {
    component->StopRoutines();
    component->CancelTimers();
  }
  for (Component* component : components) {
    // A component whose object was never active had no OnCreate, and so gets no OnDestroy.
    if (component->created_) Invoke(*component, &Component::OnDestroy);
  }
  for (Component* component : components) component->Expire();
  has_dead_ = true;
}

void Stage::Destroy(const std::vector<Object*>& roots) {
  std::vector<Object*> objects;
  std::vector<Component*> components;
  for (Object* root : roots) Condemn(*root, objects, components);
  Retire(components);
  for (Object* object : objects) {
    // Giving a dying object its own tag takes it out of the tag index, since Retag does not enter
    // it again.
    Retag(*object, object->tag_);
    object->active_in_scene_ = false;
    object->Expire();
  }
  for (Object* root : roots) root->Unlink();
}

void Stage::DestroyDoomed() {
  const double now = Service<Clock>().game_time;
  // Destroying one thing may doom another.
  for (bool again = true; again;) {
    again = !removals_.empty();
    for (const Handle<Component>& handle : std::exchange(removals_, {})) {
      Component* component = handle;
      if (!component) continue;
      Retire({component});
      auto& siblings = component->object_->components_;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Kept until FreeTheDead, as components_ and hooked_ may still point to it.
      removed_.push_back(std::move(*place));
      siblings.erase(place);
    }
    std::vector<Object*> due;
    std::erase_if(dooms_, [&](const Doom& doom) {
      // Only collected here, as the calls that Destroy makes may add to dooms_.
      if (doom.object && HasCome(doom.time, now)) due.push_back(doom.object);
      return !doom.object || HasCome(doom.time, now);
    });
    if (!due.empty()) Destroy(due);
    again |= !due.empty();
  }
  FreeTheDead();
}

void Stage::DestroyScene() { DestroyRoots(false); }

void Stage::DestroyEverything() {
  // Kept objects go last, so that the scene's own can still use them in OnDestroy.
  DestroyRoots(false);
  DestroyRoots(true);
}

void Stage::DestroyRoots(bool kept_too) {
  // Until none is left: an OnDestroy may make objects.
  while (true) {
    std::vector<Object*> roots;
    for (const auto& object : objects_) {
      // Only a root's kept_ counts: children go or stay with it.
      if (!object->parent_ && !object->dying_ && (kept_too || !object->kept_)) roots.push_back(object.get());
    }
    if (roots.empty()) break;
    Destroy(roots);
  }
  DestroyDoomed();
}

void Stage::FreeTheDead() {
  if (!std::exchange(has_dead_, false)) return;
  const auto is_dead = [](const Component* component) { return component->dying_; };
  // The test reads the component itself, so the lists must be cleared before anything is freed.
  std::erase_if(components_, is_dead);
  for (auto& list : hooked_) std::erase_if(list, is_dead);
  // The destructors run last, once the lists are whole again.
  std::vector<std::unique_ptr<Object>> dead;
  for (auto& object : objects_) {
    if (object->dying_) dead.push_back(std::move(object));
  }
  std::erase(objects_, nullptr);
  removed_.clear();
}

}  // namespace platform
