/*
 * Keeps the tree of objects and works out their poses. A change of local pose or parent only marks
 * world poses stale, from the object downwards; the next read rebuilds them, asking the parent
 * first. Activity, tags, destruction and the registering of components go through the Stage, whose
 * lists the scene-wide searches also walk.
 */
#include "platform/scene/object.h"

#include <stdexcept>

#include "platform/scene/engine.h"
#include "platform/scene/stage.h"

namespace platform {
namespace {

// An axis that is scaled to nothing holds every point at its origin.
Vec3 DivideByScale(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
  return v;
}

// Splits "a/b/c" into "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  // Without a slash the whole path is the name and the rest is empty.
  const size_t slash = path.find('/');
  return {path.substr(0, slash), slash == path.npos ? std::string_view() : path.substr(slash + 1)};
}

}  // namespace

Object::~Object() = default;

Object& Object::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Object& Object::SetTag(std::string tag) {
  Service<Stage>().Retag(*this, std::move(tag));
  return *this;
}

Object& Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("layers are numbered 0 to 31");
  layer_ = layer;
  return *this;
}

Object& Object::SetLayerOfTree(int layer) {
  // Children go first, so a layer out of range throws at the first leaf, before anything in the
  // tree has changed.
  for (Object* child : children_) child->SetLayerOfTree(layer);
  return SetLayer(layer);
}

Object& Object::SetActive(bool active) {
  if (std::exchange(active_, active) != active) Service<Stage>().UpdateActivity(*this);
  return *this;
}

void Object::Destroy(float delay) { Service<Stage>().DestroyLater(*this, delay); }

void Object::DestroyNow() { Service<Stage>().Destroy({this}); }

void Object::DestroyChildren() {
  // Each child is only scheduled to go at the end of the frame, so the list does not change under
  // the loop.
  for (Object* child : children_) child->Destroy();
}

bool Object::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

Object& Object::AddChild(std::string name) {
  return NewObject(std::move(name)).SetParent(this, Keep::kLocalPose);
}

Object* Object::Child(std::string_view path) const {
  const auto [name, rest] = SplitPath(path);
  for (Object* child : children_) {
    if (child->name_ != name) continue;
    // Siblings may share a name: for "a/b", when the first "a" has no "b", the next "a" is tried.
    if (Object* found = rest.empty() ? child : child->Child(rest)) return found;
  }
  return nullptr;
}

Object* Object::Descendant(std::string_view name) const {
  for (Object* child : children_) {
    // Depth first: a child's whole subtree is searched before its next sibling.
    if (Object* found = child->name_ == name ? child : child->Descendant(name)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor_or_self) const {
  return this == &ancestor_or_self || (parent_ && parent_->IsWithin(ancestor_or_self));
}

Object& Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_ || dying_) return *this;
  // IsWithin counts the object itself, so making it its own parent is refused too.
  if (parent && parent->IsWithin(*this)) throw std::logic_error("an object cannot be its own ancestor");
  if (parent && parent->dying_) {
    // The parent's descendants have already been counted for destruction; this one follows them.
    Destroy();
    // Until then it stands as a root.
    parent = nullptr;
  }
  if (keep == Keep::kWorldPose) {
    // Read before Unlink, because a stale pose is rebuilt through the old parent.
    const WorldPose world = World();
    const Vec3 position(world.matrix[3]);
    // Under an unrotated parent at x = 4 with scale 2, a world x of 10 becomes (10 - 4) / 2 = 3.
    local_position_ = parent ? parent->ToLocal(position) : position;
    local_rotation_ = parent ? glm::inverse(parent->Rotation()) * world.rotation : world.rotation;
    local_scale_ = parent ? DivideByScale(world.scale, parent->WorldScale()) : world.scale;
  }
  Unlink();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  MarkWorldStale();
  // The new ancestors may be switched on or off differently from the old ones.
  Service<Stage>().UpdateActivity(*this);
  return *this;
}

void Object::Unlink() {
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  std::vector<Object*>& siblings = parent_->children_;
  // Removed first, so that `index` is the final place: in a, b, c, moving a to 1 gives b, a, c,
  // and moving it to 9 is clamped to 2, the end.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object& Object::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  local_position_ = position;
  local_rotation_ = rotation;
  local_scale_ = scale;
  MarkWorldStale();
  return *this;
}

Object& Object::SetPosition(Vec3 position) {
  return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
  // Under a parent turned 30 degrees about an axis, a world turn of 90 about the same axis is
  // stored as 60. Normalizing keeps rounding errors from building up over repeated calls.
  return SetLocalRotation(glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation));
}

Object& Object::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = point - Position();
  // A point at the object's own position gives no direction, so the rotation stays as it is.
  return IsZero(direction) ? *this : SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToLocal(Vec3 world_point) const {
  // Works down from the root, undoing position, rotation and scale at each level. Inverting the
  // world matrix instead would fail where an axis is scaled to 0.
  const Vec3 in_parent = parent_ ? parent_->ToLocal(world_point) : world_point;
  return DivideByScale(glm::inverse(local_rotation_) * (in_parent - local_position_), local_scale_);
}

void Object::RefreshWorld() const {
  const Mat4 local = Compose(local_position_, local_rotation_, local_scale_);
  if (parent_) {
    // This refreshes the parent first if it is stale, so a fresh object never has a stale
    // ancestor. MarkWorldStale relies on that when it stops early.
    const WorldPose& above = parent_->World();
    // The stamp rises once for each rebuild, not for each setter call: three changes between two
    // reads add 1.
    world_ = {above.matrix * local, above.rotation * local_rotation_, above.scale * local_scale_,
              world_.stamp + 1};
  } else {
    world_ = {local, local_rotation_, local_scale_, world_.stamp + 1};
  }
  world_stale_ = false;
}

void Object::MarkWorldStale() {
  // A stale object's descendants are all stale already.
  if (std::exchange(world_stale_, true)) return;
  if (reports_moves_) {
    // The descendants are not marked yet, so a pose read from one of them here could still be the
    // old one.
    for (const auto& component : components_) component->OnMoved();
  }
  for (Object* child : children_) child->MarkWorldStale();
}

void Object::Attach(std::unique_ptr<Component> component, unsigned hooks) {
  // Set before registering, because the component's hooks need object().
  component->object_ = this;
  // `hooks` holds the bits from HooksOf: a type that overrides OnPhysicsStep and OnAfterFrame
  // gives 1 + 4 = 5.
  Service<Stage>().Register(*components_.emplace_back(std::move(component)), hooks);
}

Object& NewObject(std::string name) { return Service<Stage>().NewObject(std::move(name)); }

Object* FindObject(std::string_view path) {
  const auto [name, rest] = SplitPath(path);
  for (const auto& object : Service<Stage>().Objects()) {
    // The first name may belong to an object at any depth, not just a root. Destroyed objects can
    // still be in the list, so their lifelines are checked.
    if (object->Name() != name || !object->GetLifeline().IsAlive()) continue;
    Object* found = rest.empty() ? object.get() : object->Child(rest);
    // An inactive match does not end the search; a later object with the same name may still lead
    // to an active one.
    if (found && found->IsActiveInScene()) return found;
  }
  return nullptr;
}

Object* FindWithTag(std::string_view tag) {
  const std::vector<Object*> found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Object*> FindAllWithTag(std::string_view tag) { return Service<Stage>().ActiveWithTag(tag); }

std::vector<Object*> AllObjects() {
  std::vector<Object*> alive;
  for (const auto& object : Service<Stage>().Objects()) {
    if (object->GetLifeline().IsAlive()) alive.push_back(object.get());
  }
  return alive;
}

const std::vector<Component*>& detail::AllComponents() { return Service<Stage>().Components(); }

}  // namespace platform
