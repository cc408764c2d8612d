#pragma once

#include <array>
#include <functional>
#include <map>

#include "platform/scene/object.h"

namespace platform {

// Owns every object and drives the lifecycle of their components. Private to the scene core.
//
// Memory is freed only by DestroyDoomed and the scene-wide destructions, when no game code is on the stack.
// Until then a destroyed object or component stays in the lists, marked as dying.
class Stage {
 public:
  // In the order of the bits of detail::HooksOf.
  enum Hook { kPhysicsStep, kFrame, kAfterFrame, kHookCount };

  Object& NewObject(std::string name);
  void Register(Component& component, unsigned hooks);
  // Runs `build`, holding back the created and enabled calls of what it adds until the outermost one ends.
  void Build(const std::function<void()>& build);

  void Retag(Object& object, std::string tag);
  std::vector<Object*> ActiveWithTag(std::string_view tag) const;
  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
  const std::vector<Component*>& Components() const { return components_; }

  // These bring the lifecycle into line after a switch or a parent has changed.
  void UpdateActivity(Object& object);
  void UpdateLiveness(Component& component);

  void StartNewcomers();
  void Call(Hook hook);

  void DestroyLater(Object& object, float delay);
  void RemoveLater(Component& component);
  void Destroy(const std::vector<Object*>& roots);
  void DestroyDoomed();
  // All but what is kept across scenes.
  void DestroyScene();
  void DestroyEverything();

 private:
  struct Doom {
    Handle<Object> object;
    double time;
  };

  static void Propagate(Object& object, std::vector<Component*>& affected);
  static void Condemn(Object& object, std::vector<Object*>& objects, std::vector<Component*>& components);
  void Awaken(const std::vector<Component*>& components);
  void Retire(const std::vector<Component*>& components);
  void DestroyRoots(bool kept_too);
  void FreeTheDead();

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> components_;
  std::array<std::vector<Component*>, kHookCount> hooked_;
  std::map<std::string, std::map<uint64_t, Object*>, std::less<>> tagged_;
  std::vector<Component*> held_;
  std::vector<Handle<Component>> newcomers_;
  std::vector<Doom> dooms_;
  std::vector<Handle<Component>> removals_;
  std::vector<std::unique_ptr<Component>> removed_;
  uint64_t last_id_ = 0;
  int build_depth_ = 0;
  bool has_dead_ = false;
};

}  // namespace platform
