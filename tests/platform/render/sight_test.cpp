/*
 * Covers what a camera sees and how the scene around it behaves: visibility calls, conversion
 * between pixels and world points, the environment across scene loads, and particle effects. Each
 * test starts its own engine, changes something, lets frames or seconds pass and then reads the
 * outcome. The expected numbers follow from the default camera and the test engine's screen.
 */
#include <gtest/gtest.h>

#include "platform/render/render.h"
#include "platform/scene/scenes.h"
#include "support/test_engine.h"

namespace platform {
namespace {

struct Watcher : Component, VisibilityListener {
  void OnBecameVisible() override { calls += '+'; }
  void OnBecameInvisible() override { calls += '-'; }
  std::string calls;
};

TEST(Visibility, FollowsTheFrustumTheLayersAndHiding) {
  testing_support::TestEngine engine;
  Camera& camera = NewObject("Camera").Add<Camera>();
  Object& ball = NewObject("Ball").SetPosition({0, 0, -10});
  MeshView& view = ball.Add<MeshView>(Mesh::Make(shapes::Sphere(1)));
  Watcher& watcher = ball.Add<Watcher>();
  // Hands back just the calls caused by this change, since the record is emptied each time.
  const auto calls_after = [&](auto change) {
    change();
    engine.Frames(2);
    return std::exchange(watcher.calls, "");
  };
  EXPECT_EQ(calls_after([] {}), "");
  // At depth 10 the view reaches about 3.25 to the side, and the ball of radius 1 at x = 4 begins
  // at 3. At x = 6 it begins at 5 and is out.
  EXPECT_EQ(calls_after([&] { ball.SetPosition({4, 0, 10}); }), "+") << "only its edge is inside";
  EXPECT_TRUE(view.IsVisible());
  EXPECT_EQ(calls_after([&] { ball.SetPosition({6, 0, 10}); }), "-");
  EXPECT_EQ(calls_after([&] { camera.object().LookAt(ball.Position()); }), "+");
  EXPECT_EQ(calls_after([&] { view.SetEnabled(false); }), "-");
  EXPECT_EQ(calls_after([&] { view.SetEnabled(true); }), "+");
  // Both switches happen between frames. Going inactive drops the visible state without a '-', so
  // the ball counts as newly seen.
  EXPECT_EQ(calls_after([&] { ball.SetActive(false).SetActive(true); }), "+") << "as when a pool reuses it";
  EXPECT_EQ(calls_after([&] { camera.layers = LayerMask::Of(5); }), "-");
  // It is already out of sight because of the layers, so hiding it changes nothing.
  EXPECT_EQ(calls_after([&] { view.SetEnabled(false); }), "");
}

TEST(Camera, PixelsRaysAndPointsAgree) {
  testing_support::TestEngine engine;
  Camera& camera = NewObject("Camera").SetPosition({3, 4, 5}).SetRotation(Euler(20, 70, 0)).Add<Camera>();
  const Vec3 point = camera.object().ToWorld({1, 2, 10});
  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 pixel = camera.WorldToScreen(point);
    // Half the screen height is 480 pixels. In perspective that spans 10 * tan(30), about 5.77
    // units at depth 10, so a unit is about 83 pixels; in the orthographic view it is 96.
    const float pixels_per_unit = 480 / (orthographic ? 5 : 10 * std::tan(Radians(30)));
    // The third part is the depth along the view direction, 10, not the distance to the point,
    // which is about 10.25.
    EXPECT_LT(glm::distance(pixel, Vec3(270 + pixels_per_unit, 480 + 2 * pixels_per_unit, 10)), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(Vec2(pixel), 10), point), 0.001f);
    const Ray ray = camera.ScreenRay(Vec2(pixel));
    // The distance is taken from the ray's own origin, because orthographic rays do not all start
    // at the camera's position.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.001f);
  }
}

TEST(Environment, ReturnsToItsDefaultsBeforeTheNextSceneIsBuilt) {
  testing_support::TestEngine engine;
  SceneEnvironment().fog_end = 50;
  Service<Scenes>().Register("Night", {[] { SceneEnvironment().stars = 1; }});
  Service<Scenes>().Load("Night");
  engine.Frames();
  EXPECT_EQ(SceneEnvironment().fog_end, 0);
  // The scene's own setting survives, so the defaults were restored before its builder ran and not
  // after.
  EXPECT_EQ(SceneEnvironment().stars, 1);
}

TEST(Particles, EmitOnScheduleAndLeaveTheGamesRandomNumbersAlone) {
  testing_support::TestEngine engine;
  // A copy of the shared generator. If the effects had drawn from the shared one, the two would
  // differ in the last check.
  Random untouched = Rng();
  Particles& smoke =
      NewObject("Smoke").Add<Particles>(ParticleRecipe{.burst = 5, .rate = 10, .loops = true, .life = 3});
  const Handle<Particles> puff = PlayEffect({.burst = 9, .limit = 7, .life = 2}, {});
  engine.Wait(1.55f);
  // Two cycles have begun, each with a burst of 5, and the rate has added 15 in 1.55 seconds. With
  // a life of 3 none has died yet.
  EXPECT_EQ(smoke.Count(), 2 * 5 + 15);
  EXPECT_EQ(puff->Count(), 7);

  smoke.recipe.loops = false;
  engine.Wait(1);
  // At 2.55 seconds the effect has outlived its particles and removed itself, which empties the
  // handle. The smoke has stopped emitting but still has living particles.
  EXPECT_FALSE(puff);
  EXPECT_FALSE(smoke.IsPlaying());
  EXPECT_TRUE(smoke.IsAlive());
  engine.Wait(3);
  EXPECT_FALSE(smoke.IsAlive());
  EXPECT_EQ(Rng().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace platform
