// Searches of the land: for water, plants and somewhere to go.

#include "world/creature/helpers.h"

namespace world {

using namespace platform;

namespace {

constexpr int kWaterSearchStep = 15;  // degrees
// The rays start this far out and run inward to the creature.
constexpr float kTreeSearchRadius = 50;
constexpr int kGrassSearchCells = 2;

// Degrees to either side of the base heading, and what a failure adds.
constexpr float kRoamWindow = 45;
constexpr float kFleeWindow = 15;
constexpr float kWidening = 5;
constexpr float kFlightCeiling = 200;

Vec3 Direction(float pitch, float yaw) { return Euler(pitch, yaw, 0) * kForward; }
// Yaw 0 gives (0, 0, 1) and yaw 90 gives (1, 0, 0).
Vec3 Heading(float yaw) { return {std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))}; }
Vec3 Withers(const Creature& c, Vec3 point) { return point + kUp * c.withersSize; }

// A cast leaves only the collider that it starts in, so the creature's own neck would block its view.
Filter NotItself(const Creature& c) { return {.ignore = &c.object()}; }

// Both ends are raised to withers height, so anything lower than that does not block the way.
bool WayIsClear(const Creature& c, Vec3 point) {
  return !Linecast(Withers(c, c.Position()), Withers(c, point), NotItself(c));
}

bool IsWater(const Creature& c, const Hit& hit) { return hit.HitObject().Layer() == c.manager->waterLayer; }

// Whether any of the waters shows at a point. It spares the thousands of casts that would meet dry land.
bool MayBeWet(const Creature& c, const std::vector<Bounds>& waters, Vec3 point) {
  const Terrain* land = c.manager->t.get();
  return std::ranges::any_of(waters, [&](const Bounds& water) {
    // The box's own top stands in for the point's height, so only x and z decide. Land higher than
    // that top rules the point out; without terrain the box alone decides. A true is only a hint,
    // which ShallowsAt must confirm.
    return water.Contains({point.x, water.max.y, point.z}) &&
           !(land && land->Covers(point) && land->GroundY(point) > water.max.y);
  });
}

// The surface under a point, if it is water that the creature can stand in and walk straight to.
std::optional<Vec3> ShallowsAt(const Creature& c, Vec3 point) {
  const std::optional<Hit> surface = Raycast({Withers(c, point), -kUp}, kEndless, NotItself(c));
  if (!surface || !IsWater(c, *surface)) return std::nullopt;
  const Filter solid{.triggers = false, .ignore = &c.object()};
  // The second cast starts at the surface and looks for a bottom no deeper than the withers.
  // Triggers are left out, so that a trigger volume cannot pass for the bottom.
  if (!Raycast({surface->point, -kUp}, c.withersSize, solid) || !WayIsClear(c, point)) return std::nullopt;
  return surface->point;
}

// Casts one ray for each degree and takes the first hit in order of yaw, which need not be the
// nearest tree. Only the tree layer counts, so other obstacles do not hide a tree.
std::optional<Vec3> FindTree(const Creature& c) {
  const Vec3 withers = Withers(c, c.Position());
  for (int yaw = 0; yaw < 360; ++yaw) {
    const Vec3 from = withers + Heading(static_cast<float>(yaw)) * kTreeSearchRadius;
    if (const std::optional<Hit> hit = Linecast(from, withers, {.layers = c.manager->treeLayer}))
      return hit->point;
  }
  return std::nullopt;
}

// Needs a terrain: FindPlants checks manager->t before it calls this.
std::optional<Vec3> FindGrass(const Creature& c) {
  const Manager& manager = *c.manager;
  const Vec2 first = manager.GrassCell(c.Position()) - static_cast<float>(kGrassSearchCells);
  for (int z = 0; z < kGrassSearchCells; ++z) {
    for (int x = 0; x < kGrassSearchCells; ++x) {
      const Vec2 cell = first + Vec2(x, z);
      if (!manager.HasGrass(cell)) continue;
      // Turns a cell into a distance from the terrain's corner: with a size of 1000 and a tres of
      // 500, cell 10 lies 20 units in.
      const Vec2 offset = cell * manager.t->size / manager.tres;
      Vec3 point = manager.t->origin + Vec3(offset.x, 0, offset.y);
      point.y = manager.t->GroundY(point);
      if (WayIsClear(c, point)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec3> PointToFly(const Creature& c, float yaw) {
  // A negative pitch climbs. From the ground it goes anywhere up to vertical, above the ceiling it
  // descends, and otherwise it climbs gently.
  const bool too_high = c.Position().y > kFlightCeiling;
  const float pitch = c.IsOnGround ? Rng().Range(-90.0f, 0.0f)
                      : too_high   ? Rng().Range(0.0f, 45.0f)
                                   : Rng().Range(-15.0f, 0.0f);
  const Vec3 point = c.Position() + Direction(pitch, yaw) * Rng().Range(10.0f, 20.0f) * c.boxscale.z;
  if (c.behavior != Behavior::kToRepose) return WayIsClear(c, point) ? std::optional(point) : std::nullopt;

  // To rest, it looks from above the point straight down for a perch. Water is refused; when
  // nothing is hit the point in the air is kept.
  const std::optional<Hit> perch = Linecast(Withers(c, point), point - kUp * kFlightCeiling, NotItself(c));
  if (perch && IsWater(c, *perch)) return std::nullopt;
  return perch ? perch->point : point;
}

std::optional<Vec3> PointToWalk(const Creature& c, float yaw, bool fleeing) {
  // A goal within two reaches counts as reached, so a slim creature must look further than its width says.
  const float unit = fleeing ? c.boxscale.z : std::max(c.boxscale.x, c.actionDist / 2);
  // With boxscale.x at 1 and actionDist at 6 the unit is 3, so even the shortest draw, 4 * 3 = 12,
  // reaches the two reaches of 12.
  const Vec3 point = c.Position() + Heading(yaw) * Rng().Range(4.0f, 10.0f) * unit;
  if (!WayIsClear(c, point)) return std::nullopt;
  // The point was drawn at the creature's own height, so this finds the real ground. A drop of
  // more than twice the withers height gives no hit, which keeps walkers from stepping off cliffs.
  const std::optional<Hit> ground =
      Linecast(Withers(c, point), point - kUp * (2 * c.withersSize), NotItself(c));
  if (!ground || (IsWater(c, *ground) && !c.CanSwim)) return std::nullopt;
  return ground->point;
}

float SwimPitch(const Creature& c) {
  if (c.IsInWater && c.CanDepthSwim && c.IsOnGround) return 0;
  const bool roams_freely = c.IsInWater && !c.CanDepthSwim && !c.IsOnWater;
  return roams_freely ? Rng().Range(-60.0f, 60.0f) : Rng().Range(0.0f, 45.0f);
}

std::optional<Vec3> PointToSwim(const Creature& c, float yaw, bool fleeing) {
  const float pitch = SwimPitch(c);
  const float lengths = fleeing ? Rng().Range(10.0f, 20.0f) : Rng().Range(4.0f, 15.0f);
  const Vec3 point = c.Position() + Direction(pitch, yaw) * lengths * c.boxscale.z;
  // A creature under water must not be given a goal above the surface.
  if ((c.IsInWater && point.y > c.waterY) || !WayIsClear(c, point)) return std::nullopt;
  return point;
}

std::optional<Vec3> DrawPoint(const Creature& c, bool fleeing) {
  // Each failed search adds to angleAdd and so opens the window: at 20, a fleeing creature draws
  // from 35 degrees to either side instead of 15.
  const float window = (fleeing ? kFleeWindow : kRoamWindow) + c.angleAdd;
  // Flight follows the way the threat is facing, which leads away from a pursuer that faces its
  // quarry. Fleeing therefore requires objTGT, and FindPath passes true only when it is set.
  const float yaw = (fleeing ? ToEuler(c.objTGT->Rotation()).y : c.Yaw()) + Rng().Range(-window, window);
  if (c.CanFly) return PointToFly(c, yaw);
  // A creature that both walks and swims swims only while it is in or on water; elsewhere it falls
  // through to walking.
  if (c.CanSwim && (!c.CanWalk || c.IsOnWater || c.IsInWater)) return PointToSwim(c, yaw, fleeing);
  return c.CanWalk ? PointToWalk(c, yaw, fleeing) : std::nullopt;
}

}  // namespace

// Gathers the bounds of nearby waters, then tries points on growing rings, so water on a nearer
// ring wins. The old goal is dropped even if the search then fails, but not when the world has no
// water.
bool Creature::FindWater() {
  if (!manager->HaveWater) return false;
  DropGoal();
  std::vector<Bounds> waters;
  const Filter water_only{.layers = LayerMask::Of(manager->waterLayer)};
  for (Collider* water : OverlapSphere(Position(), 2 * waterMaxRange, water_only)) {
    waters.push_back(water->WorldBounds());
  }
  // With a withersSize of 0 the radius below would never grow and the loop would not end.
  if (waters.empty() || withersSize <= 0) return false;

  // With withers of 2 and a range of 100 there are 49 rings of 24 points, 1176 in all.
  for (float radius = withersSize; radius < waterMaxRange; radius += withersSize) {
    for (int yaw = 0; yaw < 360; yaw += kWaterSearchStep) {
      const Vec3 point = Position() + Heading(static_cast<float>(yaw)) * radius;
      const std::optional<Vec3> shallows =
          MayBeWet(*this, waters, point) ? ShallowsAt(*this, point) : std::nullopt;
      if (!shallows) continue;
      behavior = Behavior::kToWater;
      posTGT = *shallows;
      return true;
    }
  }
  return false;
}

bool FindPlants(Creature& c) {
  const bool browses = c.withersSize > kBrowserHeight;
  const std::optional<Vec3> food = !c.manager->t ? std::nullopt : browses ? FindTree(c) : FindGrass(c);
  if (!food || !browses) c.DropGoal();
  if (!food) return false;
  c.behavior = Behavior::kToFood;
  c.posTGT = *food;
  return true;
}

// Makes one attempt per call, so a caller must repeat it until it succeeds. From 0, 73 failures in
// a row bring angleAdd to 365; the next call then gives up, discards even a good point and starts
// afresh.
bool Creature::FindPath(bool invert) {
  const std::optional<Vec3> point = DrawPoint(*this, invert && objTGT);
  if (angleAdd > 360) {
    angleAdd = 0;
    posTGT = {};
    return false;
  }
  if (point) {
    angleAdd = 0;
    posTGT = *point;
    return true;
  }
  angleAdd += kWidening;
  SetMove(*this, gait::kStand);
  SetIdle(*this, 0);
  // Roaming forgets its old goal after a failure, while a fleeing creature keeps running toward
  // the last one.
  if (!invert) posTGT = {};
  return false;
}

}  // namespace world
