#pragma once

#include <gmock/gmock.h>

#include "support/test_engine.h"
#include "world/creature.h"
#include "world/walk_events.h"

namespace world {

// The least that a species must do: it walks, bites and dies as the animator's parameters say.
class PlainWalker : public Creature {
 public:
  static constexpr IdleIds kIds{1, 2, 3, 4, 5, 6, 7};

  void OnStart() override { StartInit(); }
  void OnPhysicsStep() override;
  void OnAfterFrame() override;
  void OnContactStay(const platform::Contact& contact) override { ManageCollision(contact, {}); }
};

// Level grassland 400 square at height 10, with a pond, a manager and a camera that sees all of it.
class MeadowTest : public testing::Test {
 protected:
  static constexpr float kGround = 10;
  static constexpr float kWaterLevel = 9.5f;
  static constexpr platform::Vec3 kPond{300, kGround, 200};
  static constexpr float kPondRadius = 40;

  MeadowTest();

  // About four long and 1.5 at the withers, times `scale`. It stands still unless it is given AI.
  Creature& Grazer(float x, float z, float scale = 1);
  Creature& Hunter(float x, float z, float scale = 1);
  Creature& Avatar(float x, float z);
  // Lands one blow with the collider of that name, whatever their places.
  static void Strike(Creature& attacker, Creature& victim, const std::string& part);
  static void RunDrifts(Creature& creature, int count);

  testing_support::TestEngine engine_;
  std::shared_ptr<platform::Terrain> terrain_;
  Manager* manager_ = nullptr;
  // What has been raised on WalkEvents, but for the calls of every frame.
  std::vector<std::string> heard_;

 private:
  Creature& Make(float x, float z, float scale, const std::function<void(Creature&)>& configure);
  void Listen();
};

}  // namespace world
