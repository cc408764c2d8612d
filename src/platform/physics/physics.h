#pragma once

#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/layer_mask.h"

// Everything about bodies and colliders, with the questions that can be asked of them. A question always sees
// objects where they are now, and never a collider that is switched off.
namespace platform {

// Which colliders a question is about:  Raycast(ray, 5, {.layers = ground, .triggers = false})
struct Filter {
  LayerMask layers = LayerMask::All();
  bool triggers = true;
  const Object* ignore = nullptr;  // with everything below it
};

struct Hit {
  Collider* collider;
  Vec3 point;
  Vec3 normal;
  float distance;

  Object& HitObject() const { return collider->object(); }
};

// Longer than any scene.
inline constexpr float kEndless = 1e4f;

// The nearest hit. A cast passes out of a collider that it starts inside, meshes and terrain aside.
std::optional<Hit> Raycast(const Ray& ray, float length = kEndless, const Filter& filter = {});
std::optional<Hit> Linecast(Vec3 from, Vec3 to, const Filter& filter = {});

// The colliders that reach into a sphere, in the order in which they were switched on.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const Filter& filter = {});

// These two last until the scene ends. At first, gravity is 9.81 downward and all layers meet.
void SetGravity(Vec3 gravity);
// Whether colliders on two layers touch and trigger each other. Casts take no notice.
void SetLayersMeet(int layer, int other_layer, bool meet);

}  // namespace platform
