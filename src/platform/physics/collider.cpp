/*
 * Turns each collider's settings and its object's pose into a placed Solid, as late as possible.
 * Moves and resizes only mark the collider stale; CatchUp() then binds it to a Body, builds a new
 * Solid if needed and places it. GetBody() and WorldBounds() have the Simulation refresh before
 * they read the result.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/physics/internal/simulation.h"
#include "platform/physics/internal/solid.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

// A scale that differs by less than this share is rounding, not resizing.
constexpr float kScaleTolerance = 1e-3f;

bool SameScale(Vec3 a, Vec3 b) {
  // The tolerance is a share of b, axis by axis: against 2, a difference of 0.002 still passes.
  // CatchUp() gives the scale of the last build as b, so slow growth adds up until it forces a
  // rebuild.
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::abs(b) * kScaleTolerance));
}

float Largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

Body* NearestBody(Object& start) {
  for (Object* object = &start; object; object = object->Parent()) {
    if (Body* body = object->Get<Body>(); body && body->IsLive()) return body;
  }
  return nullptr;
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

Body* Collider::GetBody() {
  Service<Simulation>().Refresh();
  return body_;
}

Bounds Collider::WorldBounds() {
  Service<Simulation>().Refresh();
  // Outside the simulation solid_ may be null or out of date.
  if (serial_ == 0) return {object().Position(), object().Position()};
  return solid_->Box();
}

void Collider::OnEnable() {
  object().ReportMoves();
  Service<Simulation>().Add(*this);
}

void Collider::OnDisable() {
  BindTo(nullptr);
  Service<Simulation>().Remove(*this);
}

void Collider::OnMoved() { MarkStale(); }

void Collider::Reshape() {
  // Without a solid, CatchUp() has to call MakeShape() even though the scale is the same.
  solid_.reset();
  MarkStale();
}

void Collider::MarkStale() {
  if (serial_ != 0 && !stale_) Service<Simulation>().MarkStale(*this);
}

void Collider::BindTo(Body* body) {
  // CatchUp() comes here after mere moves too, and those must not make the body weigh itself
  // again.
  if (body == body_) return;
  if (body_) {
    std::erase(body_->colliders_, this);
    body_->weighed_ = false;
  }
  body_ = body;
  if (body_) {
    body_->colliders_.push_back(this);
    body_->weighed_ = false;
  }
}

void Collider::CatchUp() {
  // Binding comes first, so that a rebuild below clears weighed_ on the new body and not on the
  // old one.
  BindTo(NearestBody(object()));
  const Vec3 scale = object().WorldScale();
  if (!solid_ || !SameScale(scale, scale_)) {
    solid_ = std::make_unique<Solid>(MakeShape(scale));
    scale_ = scale;
    if (body_) body_->weighed_ = false;
  }
  solid_->Place(object().Position(), object().Rotation());
}

void BoxCollider::Resize(Vec3 size, Vec3 center) {
  size_ = size;
  center_ = center;
  Reshape();
}

Shape BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(center_ * scale, size_ * scale); }

void SphereCollider::Resize(float radius, Vec3 center) {
  radius_ = radius;
  center_ = center;
  Reshape();
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
  return Shape::Sphere(center_ * scale, radius_ * Largest(scale));
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center) { Resize(radius, height, center); }

void CapsuleCollider::Resize(float radius, float height, Vec3 center) {
  // Radius 0.5 and height 2 put the ends 0.5 from the center. A height below twice the radius
  // gives a ball.
  const Vec3 reach(0, std::max(height / 2 - radius, 0.0f), 0);
  from_ = center - reach;
  to_ = center + reach;
  radius_ = radius;
  Reshape();
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
  // The radius takes the scale across the capsule, and the ends keep the whole to its scaled height.
  const Vec3 along = from_ == to_ ? kUp : glm::normalize(to_ - from_);
  // Upright this is (1, 0, 1), so only the x and z scales widen the capsule. Dividing by its
  // largest part lets a uniform scale of 2 double the radius at any slant.
  const Vec3 across = 1.0f - along * along;
  const float radius = radius_ * Largest(scale * across) / Largest(across);
  const Vec3 half = along * scale * (Height() / 2);
  const float length = glm::length(half);
  // Upright with radius 0.5, height 2 and scale (1, 3, 1), half is 3 long and reach 2.5, so the
  // whole is 6 high. If squashed to less than its width, it becomes a ball.
  const Vec3 reach = length > radius ? half * (1 - radius / length) : Vec3(0);
  return Shape::Capsule(Center() * scale - reach, Center() * scale + reach, radius);
}

void MeshCollider::MakeConvex() {
  // Shape::Mesh() takes points without indices as a hull.
  indices_.clear();
  Reshape();
}

Shape MeshCollider::MakeShape(Vec3 scale) const {
  std::vector<Vec3> points = points_;
  for (Vec3& point : points) point *= scale;
  return Shape::Mesh(std::move(points), indices_);
}

Shape TerrainCollider::MakeShape(Vec3) const { return {.kind = Shape::Kind::kTerrain, .terrain = terrain_}; }

std::shared_ptr<const Terrain> ActiveTerrain() {
  const TerrainCollider* collider = Find<TerrainCollider>();
  return collider ? collider->GetTerrain() : nullptr;
}

}  // namespace platform
