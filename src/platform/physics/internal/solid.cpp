/*
 * Wraps Bullet's collision shapes so that a single solid can be placed, cast against, or tested
 * against another without a Bullet world. A `Solid` builds its Bullet shape once and `Place`
 * updates its pose and box, which the casts and `TouchFinder` then read. Boxes under a ray and
 * anything touching terrain are worked out here directly; the rest goes to Bullet. `TouchFinder`
 * orders the two solids by kind, collects points into the caller's list and turns the normals back
 * if it swapped them.
 */
#include "platform/physics/internal/solid.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/internal/bullet_math.h"
#include "platform/physics/terrain.h"

namespace platform {
namespace {

using Kind = Shape::Kind;

constexpr float kHullMargin = 0.005f;
// Rays are cut to a box this much larger than the solid, which keeps long rays as precise as short ones.
constexpr float kRayMargin = 0.05f;

// The stretch of a segment that lies inside a box, as fractions of the segment.
struct Stretch {
  float enter = 0;
  float leave = 1;
  Vec3 normal;  // of the face it enters by; zero when it starts inside
};

// Narrows the stretch axis by axis to the part between each pair of faces. Going from x = -3 to x
// = 5 through a box from -1 to 1, the path is 8, so it enters at 2 / 8 = 0.25 and leaves at 4 / 8
// = 0.5, with normal -x.
std::optional<Stretch> Clip(Vec3 from, Vec3 to, const Bounds& box) {
  Stretch stretch;
  const Vec3 path = to - from;
  for (int axis = 0; axis < 3; ++axis) {
    // A segment parallel to these faces would divide by zero; it is either between them all the
    // way or misses the box.
    if (path[axis] == 0) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float at_low = (box.min[axis] - from[axis]) / path[axis];
    const float at_high = (box.max[axis] - from[axis]) / path[axis];
    // A start inside or exactly on the entry face never passes this test, which leaves `enter` at
    // 0 and the normal zero.
    if (std::min(at_low, at_high) > stretch.enter) {
      stretch.enter = std::min(at_low, at_high);
      stretch.normal = Vec3(0);
      stretch.normal[axis] = path[axis] > 0 ? -1 : 1;
    }
    stretch.leave = std::min(stretch.leave, std::max(at_low, at_high));
  }
  // Also rejects a box behind the start, where `leave` is negative, and one beyond the end, where
  // `enter` is over 1.
  if (stretch.enter > stretch.leave) return std::nullopt;
  return stretch;
}

// The ground counts as solid all the way down, so nothing can end up beneath it.
void TouchGround(const Solid& solid, const Terrain& terrain, std::vector<TouchPoint>& points) {
  auto probe = [&](Vec3 local, float radius) {
    const Vec3 center = solid.Center() + solid.Rotation() * local;
    if (!terrain.Covers(center)) return;
    const Vec3 normal = terrain.Normal(terrain.Fraction(center));
    // The height above the ground times `normal.y` is the distance to the slope, taking the ground
    // as flat nearby: 1 above a slope with `normal.y` 0.8, less a radius of 0.5, leaves a gap of
    // 0.3. There is no lower limit, so a deeply buried point still counts.
    const float gap = (center.y - terrain.GroundY(center)) * normal.y - radius;
    if (gap <= kContactGap) points.push_back({center - normal * (radius + gap), normal, gap});
  };
  const Shape& shape = solid.GetShape();
  const Vec3 half = shape.half_size;
  if (shape.kind == Kind::kSphere) {
    probe(Vec3(0), half.x);
  } else if (shape.kind == Kind::kCapsule) {
    // Probes the centres of the round ends: half sizes of 0.9 along and 0.3 across put them at
    // -0.6 and 0.6.
    for (float side : {-1.0f, 1.0f}) probe({0, side * (half.y - half.x), 0}, half.x);
  } else if (shape.kind == Kind::kBox) {
    // The three low bits of `i` pick the signs, so 5 is the corner at +x, -y, +z.
    for (int i = 0; i < 8; ++i) probe(half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1), 0);
  } else {
    for (Vec3 point : shape.points) probe(point, 0);
  }
}

// Sends each point Bullet finds straight to the caller's list instead of into a contact manifold,
// so no points are merged or kept for a later call.
class TouchCollector : public btManifoldResult {
 public:
  TouchCollector(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                 std::vector<TouchPoint>& points)
      : btManifoldResult(first, second), points_(points) {}

  void addContactPoint(const btVector3& normal, const btVector3& point, btScalar gap) override {
    if (gap <= kContactGap) points_.push_back({FromBullet(point), FromBullet(normal), gap});
  }

 private:
  std::vector<TouchPoint>& points_;
};

}  // namespace

// The members are in order of dependence: the object points to the shape, and a mesh shape to its
// triangles. They are destroyed in reverse, so nothing outlives what it points to.
struct Solid::Parts {
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject object;

  void MakeHull(const Shape& from) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    // Passing false puts off updating the local box for each point; `recalcLocalAabb` does it once
    // at the end.
    for (Vec3 point : from.points) hull->addPoint(ToBullet(point), false);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    shape = std::move(hull);
  }

  void MakeMesh(const Shape& from) {
    triangles = std::make_unique<btTriangleMesh>();
    // An index beyond the points throws. The loop below drops one or two leftover indices at the
    // end.
    auto corner = [&](size_t index) { return ToBullet(from.points.at(from.indices[index])); };
    for (size_t i = 0; i + 2 < from.indices.size(); i += 3) {
      triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  }

  // Returns the world position of the field's centre.
  Vec3 MakeField(const Terrain& terrain) {
    // Bullet reads the heights in place, so the terrain must outlive the shape; the solid's
    // `shape_` holds the shared pointer that ensures it. Bullet also centres a height field
    // between its lowest and highest values, so heights from 2 to 10 put the centre 6 above the
    // origin.
    const std::vector<float>& heights = terrain.heights.Values();
    const auto [low, high] = std::ranges::minmax(heights);
    const int side = terrain.heights.Side();
    shape = std::make_unique<btHeightfieldTerrainShape>(side, side, heights.data(), low, high, /*upAxis=*/1,
                                                        /*flipQuadEdges=*/true);
    shape->setLocalScaling({terrain.CellSize().x, 1, terrain.CellSize().y});
    return terrain.origin + Vec3(terrain.size.x, low + high, terrain.size.y) / 2.0f;
  }
};

Solid::Solid(Shape shape) : shape_(std::move(shape)), parts_(std::make_unique<Parts>()) {
  const Vec3 half = shape_.half_size;
  switch (shape_.kind) {
    case Kind::kSphere:
      parts_->shape = std::make_unique<btSphereShape>(half.x);
      break;
    case Kind::kCapsule:
      // Bullet wants the length between the centres of the round ends, not the full height: half
      // sizes of 0.9 and 0.3 give 1.2.
      parts_->shape = std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
      break;
    case Kind::kBox:
      parts_->shape = std::make_unique<btBoxShape>(ToBullet(half));
      break;
    case Kind::kHull:
      parts_->MakeHull(shape_);
      break;
    case Kind::kMesh:
      parts_->MakeMesh(shape_);
      break;
    case Kind::kTerrain:
      center_ = parts_->MakeField(*shape_.terrain);
      break;
  }
  parts_->object.setCollisionShape(parts_->shape.get());
}

Solid::~Solid() = default;

// Must run before the box is read or a cast is made, as nothing else sets `box_` or the Bullet
// pose. Terrain ignores the arguments but still needs the call.
void Solid::Place(Vec3 position, Quat rotation) {
  if (shape_.kind != Kind::kTerrain) {
    center_ = position + rotation * shape_.center;
    rotation_ = rotation * shape_.turn;
  }
  parts_->object.setWorldTransform(ToBullet(center_, rotation_));
  btVector3 low, high;
  parts_->shape->getAabb(parts_->object.getWorldTransform(), low, high);
  box_ = {FromBullet(low), FromBullet(high)};
}

std::optional<SurfaceHit> Solid::CastRay(Vec3 from, Vec3 to) const {
  if (shape_.kind == Kind::kBox) {
    // Exact, where the iterative cast loses its way on a slab as wide as a lake.
    const Quat back = glm::conjugate(rotation_);
    // Turning the ray into the box's own frame makes the faces line up with the axes. Lengths do
    // not change, so the fraction holds in the world and only the normal is turned back.
    const auto inside =
        Clip(back * (from - center_), back * (to - center_), {-shape_.half_size, shape_.half_size});
    if (!inside || inside->normal == Vec3(0)) return std::nullopt;
    return SurfaceHit{inside->enter, rotation_ * inside->normal};
  }
  // Bullet casts only the clipped stretch, so its fraction has to be mapped back to the whole ray.
  // Entering at 0.4 and leaving at 0.8, a hit at 0.25 of the stretch is at 0.4 + 0.4 * 0.25 = 0.5.
  const auto near = Clip(from, to, box_.Grown(kRayMargin));
  if (!near) return std::nullopt;
  const btTransform start = ToBullet(from + (to - from) * near->enter, kNoRotation);
  const btTransform end = ToBullet(from + (to - from) * near->leave, kNoRotation);
  btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
  btCollisionWorld::rayTestSingle(start, end, &parts_->object, parts_->shape.get(),
                                  parts_->object.getWorldTransform(), result);
  if (!result.hasHit()) return std::nullopt;
  return SurfaceHit{near->enter + (near->leave - near->enter) * result.m_closestHitFraction,
                    glm::normalize(FromBullet(result.m_hitNormalWorld))};
}

std::optional<SurfaceHit> Solid::CastSphere(Vec3 from, Vec3 to, float radius) const {
  const btSphereShape sphere(radius);
  btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from), ToBullet(to));
  btCollisionWorld::objectQuerySingle(&sphere, ToBullet(from, kNoRotation), ToBullet(to, kNoRotation),
                                      &parts_->object, parts_->shape.get(),
                                      parts_->object.getWorldTransform(), result, 0);
  // A fraction of 0 means the sphere already touches at the start, which does not count as a hit.
  if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
  return SurfaceHit{result.m_closestHitFraction, FromBullet(result.m_hitNormalWorld)};
}

struct TouchFinder::Parts {
  // One pair is examined at a time, so the pools can be tiny.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxCollisionAlgorithmPoolSize = info.m_defaultMaxPersistentManifoldPoolSize = 8;
    return info;
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btSphereBoxCollisionAlgorithm::CreateFunc sphere_on_box;
  btDispatcherInfo settings;
};

TouchFinder::TouchFinder() : parts_(std::make_unique<Parts>()) {
  // A capsule or a hull lying on a face needs several points at once to come to rest.
  parts_->configuration.setConvexConvexMultipointIterations(4);
  parts_->dispatcher.setDispatcherFlags(0);
  // Only the order of sphere first is registered, which is enough because `Find` puts the lower
  // kind first.
  parts_->dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                 &parts_->sphere_on_box);
}

TouchFinder::~TouchFinder() = default;

// Relies on the order of `Shape::Kind`, from sphere to terrain. When the solids are swapped, only
// the points added by this call are flipped, so earlier ones in the list keep their normals.
void TouchFinder::Find(const Solid& first, const Solid& second, std::vector<TouchPoint>& points) {
  if (first.shape_.kind <= second.shape_.kind) return FindInOrder(first, second, points);
  const size_t start = points.size();
  FindInOrder(second, first, points);
  for (size_t i = start; i < points.size(); ++i) points[i].normal = -points[i].normal;
}

// `first` is the simpler kind, which is the order in which Bullet reports without swapping.
void TouchFinder::FindInOrder(const Solid& first, const Solid& second, std::vector<TouchPoint>& points) {
  // Mesh and terrain are the last kinds, so a first solid that is not convex means neither is, and
  // nothing is added.
  if (!first.shape_.Convex()) return;
  if (second.shape_.kind == Kind::kTerrain) return TouchGround(first, *second.shape_.terrain, points);

  const btCollisionObject& a = first.parts_->object;
  const btCollisionObject& b = second.parts_->object;
  const btCollisionObjectWrapper wrap_a(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper wrap_b(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
  const size_t start = points.size();
  TouchCollector collector(&wrap_a, &wrap_b, points);
  btCollisionAlgorithm* algorithm =
      parts_->dispatcher.findAlgorithm(&wrap_a, &wrap_b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  algorithm->processCollision(&wrap_a, &wrap_b, parts_->settings, &collector);
  // The dispatcher supplied the memory, so the algorithm is destroyed by hand and its memory
  // handed back rather than deleted.
  algorithm->~btCollisionAlgorithm();
  parts_->dispatcher.freeCollisionAlgorithm(algorithm);

  // A sphere meets a convex thing in one point; the extra guesses would only set it spinning.
  if (first.shape_.kind == Kind::kSphere && second.shape_.Convex() && points.size() > start) {
    points.resize(start + 1);
  }
}

}  // namespace platform
