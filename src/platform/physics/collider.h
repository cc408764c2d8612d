#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

struct btDbvtNode;

namespace platform {

class Body;
class Solid;
struct Shape;
struct Terrain;

// What a collider is like to the touch. Two that meet use the geometric mean of their frictions and the
// greater bounce, so one Springy() side is enough for a bounce that loses nothing.
struct Surface {
  float friction = 0.6f;
  float bounce = 0;  // the share of the impact speed that is given back

  static constexpr Surface Springy() { return {.friction = 0, .bounce = 1}; }
  static constexpr Surface Slippery() { return {.friction = 0}; }
};

// Gives its object a shape for contacts, triggers and casts, on the object's layer. Sizes are in the object's
// own space, and the shape follows the object however that is moved or scaled. It is part of the nearest Body
// on or above its object; with none it is an obstacle that nothing can push.
class Collider : public Component {
 public:
  // A trigger stops nothing and weighs nothing: it only reports what enters it.
  bool trigger = false;
  Surface surface;

  ~Collider() override;

  // Null for an obstacle, and while the collider is switched off.
  Body* GetBody();
  // The box round it in the world. Switched off, it is a point at the object.
  Bounds WorldBounds();

 protected:
  Collider();

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  virtual Shape MakeShape(Vec3 scale) const = 0;
  // Whether it sets off triggers even without a body.
  virtual bool Walks() const { return false; }
  // To be called when MakeShape would give something new.
  void Reshape();

 private:
  friend class Body;
  friend class Simulation;

  void MarkStale();
  void BindTo(Body* body);
  // Brings the body, the shape and its place up to date with the object.
  void CatchUp();

  std::unique_ptr<Solid> solid_;
  Vec3 scale_;  // that solid_ was made for
  Body* body_ = nullptr;
  btDbvtNode* leaf_ = nullptr;
  uint32_t serial_ = 0;  // above 0 while it is in the simulation
  bool stale_ = false;   // waits for CatchUp
  bool moved_ = false;   // since contacts were last looked for
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size_(size), center_(center) {}
  explicit BoxCollider(const Bounds& bounds) : BoxCollider(bounds.Size(), bounds.Center()) {}

  Vec3 Size() const { return size_; }
  Vec3 Center() const { return center_; }
  void Resize(Vec3 size, Vec3 center = Vec3(0));

 private:
  Shape MakeShape(Vec3 scale) const override;

  Vec3 size_;
  Vec3 center_;
};

// Stays round under an uneven scale, by taking the largest.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : radius_(radius), center_(center) {}

  void Resize(float radius, Vec3 center = Vec3(0));

 private:
  Shape MakeShape(Vec3 scale) const override;

  float radius_;
  Vec3 center_;
};

class CapsuleCollider : public Collider {
 public:
  // Upright; the height includes both round ends.
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0));
  // Round the line between two points, such as a bone.
  CapsuleCollider(Vec3 from, Vec3 to, float radius) : from_(from), to_(to), radius_(radius) {}

  float Height() const { return glm::distance(from_, to_) + 2 * radius_; }
  Vec3 Center() const { return (from_ + to_) / 2.0f; }
  // Makes it upright.
  void Resize(float radius, float height, Vec3 center);

 private:
  Shape MakeShape(Vec3 scale) const override;

  Vec3 from_;
  Vec3 to_;
  float radius_ = 0;
};

// The triangles of a mesh, or the convex hull of its points. Triangles are for things that stand still: they
// meet no other triangles and no terrain, so make the collider convex before letting it fall.
class MeshCollider : public Collider {
 public:
  // Three indices to a triangle. With none it is convex.
  explicit MeshCollider(std::vector<Vec3> points, std::vector<uint32_t> indices = {})
      : points_(std::move(points)), indices_(std::move(indices)) {}

  bool Convex() const { return indices_.empty(); }
  void MakeConvex();

 private:
  Shape MakeShape(Vec3 scale) const override;

  std::vector<Vec3> points_;
  std::vector<uint32_t> indices_;
};

// Makes a terrain solid, all the way down. It lies at the terrain's origin whatever its object's pose, and
// sets off no triggers. The heights must not change afterwards.
class TerrainCollider : public Collider {
 public:
  explicit TerrainCollider(std::shared_ptr<const Terrain> terrain) : terrain_(std::move(terrain)) {}

  const std::shared_ptr<const Terrain>& GetTerrain() const { return terrain_; }

 private:
  Shape MakeShape(Vec3 scale) const override;

  std::shared_ptr<const Terrain> terrain_;
};

// The terrain of the scene's first TerrainCollider, or null. A search: keep the answer.
std::shared_ptr<const Terrain> ActiveTerrain();

}  // namespace platform
