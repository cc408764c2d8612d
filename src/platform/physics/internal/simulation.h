#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "platform/physics/internal/collider_tree.h"
#include "platform/physics/internal/contact_solver.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/handle.h"

namespace platform {

// The scene's bodies and colliders, and the step that moves them.
//
// Each collider is a solid of its own in one tree, so bones can carry theirs about freely and each has its
// own layer. Only colliders that moved look for neighbours: scenery costs nothing. Bullet finds the touching
// points and solves them; forces, sleep and the calls to game code are ours.
class Simulation : public System {
 public:
  struct Rules {
    Vec3 gravity{0, -9.81f, 0};
    std::array<std::bitset<32>, 32> apart;  // pairs of layers that pass through each other
  };
  Rules rules;  // reset with the scene

  Simulation();

  void Add(Body& body);
  void Remove(Body& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkStale(Collider& collider);
  // Catches up with every collider whose object has moved.
  void Refresh();

  std::optional<Hit> Cast(Vec3 from, Vec3 to, const Filter& filter);
  std::vector<Collider*> Overlap(const Solid& solid, const Filter& filter);
  // Where a collider touches the solid colliders that are not on or below its own object.
  std::vector<TouchPoint> ObstaclesAt(Collider& collider);

  void BeginPhysics() override;
  void StepPhysics() override;
  void EndPhysics() override;

 private:
  // Two colliders that touch, the older first.
  struct Pair {
    uint64_t key;  // both serials
    Handle<Collider> first;
    Handle<Collider> second;
    bool trigger;
    TouchPoint deepest;
    Vec3 approach;  // the second's velocity less the first's
    size_t first_point;
    size_t point_count;
  };
  enum class Phase { kBegin, kStay, kEnd };
  struct Report {
    Phase phase;
    Pair pair;
  };

  bool Meet(const Collider& a, const Collider& b) const;
  static bool MayPair(const Collider& a, const Collider& b);
  static bool Dynamic(const Collider& collider);

  std::vector<Pair> FindPairs();
  void AddPair(Collider& first, Collider& second, std::vector<Pair>& pairs);
  std::vector<Report> Compare(std::vector<Pair>& found);
  static bool Undisturbed(const Pair& pair);
  static void WakeOnImpact(const Pair& pair);
  void Move(const std::vector<Pair>& found);
  float FreeShare(Body& body, Vec3 travel);
  static void Deliver(const Report& report);
  static void Tell(const Report& report, bool to_first);

  ColliderTree tree_;
  TouchFinder finder_;
  ContactSolver solver_;
  std::vector<Body*> bodies_;
  std::vector<Handle<Collider>> stale_;
  std::vector<Handle<Collider>> moved_;
  std::vector<Pair> pairs_;  // in order of key
  std::vector<TouchPoint> points_;
  uint32_t last_serial_ = 0;
};

}  // namespace platform
