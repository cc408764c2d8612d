/*
 * Shared helpers for objects in the scene: finding or making them, resetting poses, throwing
 * bodies, and acting on a whole tree of objects. They keep no state between calls. Those that move
 * objects about change the tree itself, so they copy or collect a list of objects before they
 * touch it.
 */
#include "minigames/arcade/city/extensions.h"

#include "platform/audio/speaker.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particles.h"

namespace minigames::DestroySpace {

using namespace platform;

namespace {

// Lists a parent before its children and leaves the tree as it is. A node without a mesh is still
// searched below when `only_meshes` is set.
void Gather(Object& object, bool only_meshes, std::vector<Object*>& found) {
  if (!only_meshes || object.Get<MeshView>()) found.push_back(&object);
  for (Object* child : object.Children()) Gather(*child, only_meshes, found);
}

}  // namespace

Object& FindOrMake(const std::string& name) {
  Object* found = FindObject(name);
  return found ? *found : NewObject(name);
}

// The random part makes the angle anything from 70 to about 110 degrees, so thrown things do not
// all roll alike.
Vec3 TumbleAxis(Vec3 direction) { return AngleAxis(90 + Rng().Range(-20, 21), kUp) * direction; }

void TransformExtensions::Reset(Object& t) { t.SetLocalPose({}, kNoRotation, Vec3(1)); }

void TransformExtensions::ResetToParent(Object& t, Object& aParent) { Reset(t.SetParent(&aParent)); }

void TransformExtensions::ResetExcludeScale(Object& t) { t.SetPosition({}).SetLocalRotation(kNoRotation); }

namespace ObjectExtensions {

void ImpactForce(Body& body, Vec3 direction, float strength) {
  constexpr float kForce = 80, kTorque = 1000, kLeastLift = 1.7f;
  // Mass scales the random part: a mass of 10 gives a lift between 4.7 and 11.7. The torque below
  // does not depend on `strength`.
  const float lift = kLeastLift + Rng().Range(0.3f, 1.0f) * body.mass;
  body.AddForce(strength * kForce * (direction + lift * kUp));
  body.AddTorque(kTorque * TumbleAxis(direction));
}

Object& FindTopParentInCurrentLayer(Object& object, int layer) {
  constexpr int kMostSteps = 15;
  Object* top = &object;
  // The climb ends at the first parent on another layer, even if one further up is on `layer`
  // again. The layer of `object` itself is not tested.
  for (int step = 0; step < kMostSteps && top->Parent() && top->Parent()->Layer() == layer; ++step)
    top = top->Parent();
  return *top;
}

std::vector<Object*> UnparentChildren(Object& object, bool only_meshes) {
  std::vector<Object*> pieces;
  Gather(object, only_meshes, pieces);
  // This waits until the list is complete, because unparenting changes the child lists that Gather
  // walks.
  for (Object* piece : pieces) piece->SetParent(nullptr);
  return pieces;
}

void StopInChildren(Object& object) {
  for (Particles* system : object.AllInChildren<Particles>()) system->Stop();
}

void PlayInChildren(Object& object) {
  for (Particles* system : object.AllInChildren<Particles>()) system->Play();
}

void EmitInChildren(Object& object, int amount) {
  for (Particles* system : object.AllInChildren<Particles>()) system->Emit(amount);
}

void SetEmissionInChildren(Object& object, bool state) {
  state ? PlayInChildren(object) : StopInChildren(object);
}

void SetAudioSourcesInChildren(Object& object, bool state) {
  for (Speaker* speaker : object.AllInChildren<Speaker>()) speaker->SetEnabled(state);
}

void SetLayerRecursively(Object& object, int layer) { object.SetLayerOfTree(layer); }

void SetChildrenActiveRecursively(Object& object, bool active) {
  // The loop runs over a copy, so a change to the child list during SetActive cannot upset it.
  for (Object* child : std::vector(object.Children())) child->SetActive(active);
}

bool IsInView(const Object& object) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 point = camera->WorldToScreen(object.Position());
  // A point behind the camera can still project into the picture, hence the test of z.
  return point.z > 0 && Rect{{}, camera->PixelSize()}.Contains(Vec2(point));
}

}  // namespace ObjectExtensions

}  // namespace minigames::DestroySpace
