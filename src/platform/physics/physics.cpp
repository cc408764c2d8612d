/*
 * Forwards the public queries and settings to the one `Simulation` service, turning rays into
 * segments and spheres into temporary solids that never enter its tree.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/internal/simulation.h"

namespace platform {

std::optional<Hit> Raycast(const Ray& ray, float length, const Filter& filter) {
  // Normalizing makes `length` a world distance whatever the length of `direction`.
  return Linecast(ray.origin, ray.origin + Normalized(ray.direction) * std::min(length, kEndless), filter);
}

std::optional<Hit> Linecast(Vec3 from, Vec3 to, const Filter& filter) {
  return Service<Simulation>().Cast(from, to, filter);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const Filter& filter) {
  Solid sphere(Shape::Sphere(Vec3(0), radius));
  sphere.Place(center, kNoRotation);
  return Service<Simulation>().Overlap(sphere, filter);
}

void SetGravity(Vec3 gravity) { Service<Simulation>().rules.gravity = gravity; }

void SetLayersMeet(int layer, int other_layer, bool meet) {
  // `Meet` looks up only one direction, so both are written: parting layers 3 and 8 sets bit 8 of
  // row 3 and bit 3 of row 8.
  auto& apart = Service<Simulation>().rules.apart;
  apart.at(layer).set(other_layer, !meet);
  apart.at(other_layer).set(layer, !meet);
}

}  // namespace platform
