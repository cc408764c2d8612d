#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer_mask.h"

namespace platform {

// A named place in the scene's tree, with a pose and components. The engine owns it: keep a Handle.
// Setters return the object, so that a builder can chain them.
class Object final : public Tracked {
 public:
  ~Object();

  const std::string& Name() const { return name_; }
  Object& SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  Object& SetTag(std::string tag);
  int Layer() const { return layer_; }
  Object& SetLayer(int layer);
  Object& SetLayerOfTree(int layer);
  // Rises in order of creation and is never used again.
  uint64_t Id() const { return id_; }

  // Its own switch; it is active in the scene when its ancestors' are on too.
  bool IsActive() const { return active_; }
  bool IsActiveInScene() const { return active_in_scene_; }
  Object& SetActive(bool active);

  // Destroys it and its descendants at the end of this frame, or of the one in which `delay` has passed.
  void Destroy(float delay = 0);
  // Handles read as empty at once. The memory lasts until the frame ends, so callers can return safely.
  void DestroyNow();
  void DestroyChildren();
  // It, or an ancestor, goes at the end of this frame.
  bool IsDoomed() const;
  // Spares a root object and its descendants when the scene changes.
  void KeepAcrossScenes() { kept_ = true; }

  // The tree. Children are ordered; the UI draws later ones on top.
  Object* Parent() const { return parent_; }
  Object& Root();
  const std::vector<Object*>& Children() const { return children_; }
  Object& AddChild(std::string name);
  // A direct child, or a descendant by "a/b/c". Inactive ones count. Null when there is none.
  Object* Child(std::string_view path) const;
  // The first of that name at any depth.
  Object* Descendant(std::string_view name) const;
  bool IsWithin(const Object& ancestor_or_self) const;
  enum class Keep { kWorldPose, kLocalPose };
  // Null makes it a root. It becomes the last child.
  Object& SetParent(Object* parent, Keep keep = Keep::kWorldPose);
  // Clamped to the siblings there are.
  void SetSiblingIndex(int index);

  // The pose within the parent.
  Vec3 LocalPosition() const { return local_position_; }
  Quat LocalRotation() const { return local_rotation_; }
  Vec3 LocalScale() const { return local_scale_; }
  Object& SetLocalPosition(Vec3 position) { return SetLocalPose(position, local_rotation_, local_scale_); }
  Object& SetLocalRotation(Quat rotation) { return SetLocalPose(local_position_, rotation, local_scale_); }
  Object& SetLocalScale(Vec3 scale) { return SetLocalPose(local_position_, local_rotation_, scale); }
  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
  Object& SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

  // The pose in the world.
  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 Position() const { return Vec3(World().matrix[3]); }
  Quat Rotation() const { return World().rotation; }
  // The product of the scales above it; exact unless a rotated child sits under a non-uniform scale.
  Vec3 WorldScale() const { return World().scale; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& Move(Vec3 world_offset) { return SetPosition(Position() + world_offset); }
  // Along, and about, its own axes.
  Object& MoveLocally(Vec3 offset) { return Move(Rotation() * offset); }
  Object& Turn(Quat rotation) { return SetLocalRotation(glm::normalize(local_rotation_ * rotation)); }
  Object& LookAt(Vec3 point, Vec3 up = kUp);
  Vec3 ToWorld(Vec3 local_point) const { return Vec3(WorldMatrix() * Vec4(local_point, 1)); }
  Vec3 ToLocal(Vec3 world_point) const;
  // Differs from its last reading whenever the world pose may have changed.
  uint32_t PoseStamp() const { return World().stamp; }
  // From now on its components get OnMoved: for systems with too many members to read every stamp.
  void ReportMoves() { reports_moves_ = true; }

  // Components. T may be a base class or an interface. Searches include inactive objects and disabled
  // components, and go depth first from this object.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  T& GetOrAdd();
  template <class T>
  std::vector<T*> All() const;
  template <class T>
  T* GetInParents() const;
  template <class T>
  T* GetInChildren() const;
  template <class T>
  std::vector<T*> AllInChildren() const;

 private:
  friend class Stage;

  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
    uint32_t stamp = 0;
  };

  Object(std::string name, uint64_t id) : name_(std::move(name)), id_(id) {}

  const WorldPose& World() const {
    if (world_stale_) RefreshWorld();
    return world_;
  }
  void RefreshWorld() const;
  void MarkWorldStale();
  void Unlink();
  void Attach(std::unique_ptr<Component> component, unsigned hooks);
  template <class T>
  void Collect(std::vector<T*>& found, bool descend) const;

  std::string name_;
  std::string tag_;
  uint64_t id_;
  int layer_ = 0;
  bool active_ = true;
  bool active_in_scene_ = true;
  bool doomed_ = false;
  bool dying_ = false;
  bool kept_ = false;
  bool reports_moves_ = false;
  mutable bool world_stale_ = true;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_{1};
  mutable WorldPose world_;
};

// A new root object in the current scene.
Object& NewObject(std::string name);

// Searches of the whole scene, in order of creation. Those by name and tag see active objects only.
// `path` is a name, or "name/child/grandchild".
Object* FindObject(std::string_view path);
Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindAllWithTag(std::string_view tag);
std::vector<Object*> AllObjects();

enum class Among { kActive, kAll };
// These visit every component, so keep what they give and don't call them each frame.
template <class T>
std::vector<T*> FindAll(Among among = Among::kActive);
template <class T>
T* Find(Among among = Among::kActive);

// Implementation of the templates.

namespace detail {

const std::vector<Component*>& AllComponents();

// Which of the step, frame and after-frame calls T overrides, as bits. The others are never made.
template <class T>
constexpr unsigned HooksOf() {
  using Inherited = void (Component::*)();
  constexpr bool kNoStep = requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; };
  constexpr bool kNoFrame = requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
  constexpr bool kNoAfter = requires { requires std::same_as<decltype(&T::OnAfterFrame), Inherited>; };
  return (kNoStep ? 0 : 1) | (kNoFrame ? 0 : 2) | (kNoAfter ? 0 : 4);
}

}  // namespace detail

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  T* component = new T(std::forward<Args>(args)...);
  Attach(std::unique_ptr<Component>(component), detail::HooksOf<T>());
  return *component;
}

template <class T>
T* Object::Get() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T& Object::GetOrAdd() {
  T* existing = Get<T>();
  return existing ? *existing : Add<T>();
}

template <class T>
void Object::Collect(std::vector<T*>& found, bool descend) const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  if (!descend) return;
  for (const Object* child : children_) child->Collect(found, true);
}

template <class T>
std::vector<T*> Object::All() const {
  std::vector<T*> found;
  Collect(found, false);
  return found;
}

template <class T>
std::vector<T*> Object::AllInChildren() const {
  std::vector<T*> found;
  Collect(found, true);
  return found;
}

template <class T>
T* Object::GetInParents() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (T* match = object->Get<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Object::GetInChildren() const {
  if (T* match = Get<T>()) return match;
  for (const Object* child : children_) {
    if (T* match = child->GetInChildren<T>()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindAll(Among among) {
  std::vector<T*> found;
  for (Component* component : detail::AllComponents()) {
    T* match = dynamic_cast<T*>(component);
    if (!match || !component->GetLifeline().IsAlive()) continue;
    if (among == Among::kAll || component->object().IsActiveInScene()) found.push_back(match);
  }
  return found;
}

template <class T>
T* Find(Among among) {
  const std::vector<T*> found = FindAll<T>(among);
  return found.empty() ? nullptr : found.front();
}

}  // namespace platform
