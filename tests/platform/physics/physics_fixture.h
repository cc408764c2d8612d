/*
 * Gives physics tests their engine, a matcher for vectors, and ready-made objects to drop, throw
 * and land on. The helpers add to the running engine's scene, which engine_ sets up before a
 * test's body starts.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/physics/physics.h"
#include "platform/physics/terrain.h"
#include "support/test_engine.h"

namespace platform {

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, expected) <= tolerance;
}

class PhysicsTest : public testing::Test {
 protected:
  static Object& Block(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
    // The collider is a unit cube, so the scale is the size.
    Object& block = NewObject(std::move(name)).SetPosition(position).SetLocalScale(size);
    block.Add<BoxCollider>();
    return block;
  }
  // Its top is at height 0.
  static Object& Floor() { return Block("Floor", {0, -0.5f, 0}, {200, 1, 200}); }

  static Body& Ball(Vec3 position, bool use_gravity = true) {
    Object& ball = NewObject("Ball").SetPosition(position);
    ball.Add<SphereCollider>(0.25f);
    Body& body = ball.Add<Body>();
    body.use_gravity = use_gravity;
    return body;
  }

  // Rolling land from -64 to 64 along x and z.
  static std::shared_ptr<Terrain> Hills() {
    // Thirty-three samples span 128 in 32 gaps, so they stand 4 apart.
    auto terrain = std::make_shared<Terrain>(Vec3(-64, 10, -64), Vec2(128), 33);
    for (int z = 0; z <= 32; ++z) {
      for (int x = 0; x <= 32; ++x) terrain->heights.At(x, z) = 2 * std::sin(x * 0.5f) * std::cos(z * 0.4f);
    }
    // The collider shares the terrain that the caller gets.
    NewObject("Land").Add<TerrainCollider>(terrain);
    return terrain;
  }

  void Steps(int count) {
    // A frame as long as one step makes one step happen.
    for (int i = 0; i < count; ++i) Engine::Current().RunFrame(kPhysicsStepSeconds);
  }

  testing_support::TestEngine engine_;
};

}  // namespace platform
