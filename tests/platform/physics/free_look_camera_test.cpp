/*
 * Sets the camera to follow a walker over hills and near a wall, and checks where it stands and
 * looks once frames have run.
 */
#include "platform/render/free_look_camera.h"

#include "platform/physics/physics_fixture.h"

namespace platform {
namespace {

using FreeLookCameraTest = PhysicsTest;

TEST_F(FreeLookCameraTest, ItKeepsItsHeadingAndStaysAboveTheHills) {
  const auto hills = Hills();
  Object& walker = NewObject("Walker");
  FreeLookCamera& camera = NewObject("Camera").Add<FreeLookCamera>();
  camera.target = walker;
  camera.horizontal = -90;
  camera.vertical = -3;
  for (int frame = 0; frame < 300; ++frame) {
    const Vec3 flat(40 - frame * 0.3f, 0, 0);
    // The walker turns as it goes, which must not swing the camera: its heading of -90 stays, read
    // back as 270.
    walker.SetPosition(flat + kUp * hills->GroundY(flat)).Turn(Euler(0, 7, 0));
    engine_.Frames(1);
    const Object& eye = camera.object();
    ASSERT_NEAR(ToEuler(eye.Rotation()).y, 270, 0.01);
    ASSERT_GT(eye.Position().y, hills->GroundY(eye.Position()) + 0.69f);
    ASSERT_LT(Angle(eye.Forward(), walker.Position() + kUp * camera.look_height - eye.Position()), 6);
  }
  // The -3 set above has been raised to 0 in the field itself.
  EXPECT_EQ(camera.vertical, 0);
}

TEST_F(FreeLookCameraTest, AnObstacleDrawsItInUntilItHasGone) {
  Object& wall = Block("Wall", {0, 0, -5}, {20, 20, 1});
  FreeLookCamera& camera = NewObject("Camera").Add<FreeLookCamera>();
  camera.target = NewObject("Walker");
  camera.obstacles = LayerMask::All();
  engine_.Frames(1);
  // The wall is 1 thick about z = -5, so its near face is at -4.5.
  EXPECT_GT(camera.object().Position().z, -4.5f);
  wall.Destroy();
  engine_.Wait(2);
  EXPECT_NEAR(glm::distance(camera.object().Position(), kUp * camera.look_height), camera.distance, 0.01);
}

}  // namespace
}  // namespace platform
