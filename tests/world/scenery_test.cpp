/*
 * Checks scenery and button behaviour by running frames and reading back positions, scales,
 * colours or pixels. The fixture gives a test its engine and one object with a plane mesh. A test
 * adds the component to that object or to a new one, sets its fields, advances the engine and
 * compares.
 */
#include <gtest/gtest.h>

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/renderer.h"
#include "platform/ui/theme.h"
#include "support/test_engine.h"
#include "world/hud/button_parts.h"
#include "world/scenery/ambience.h"
#include "world/scenery/authoring.h"
#include "world/scenery/fitting.h"
#include "world/scenery/mirror_reflection.h"

namespace world {
namespace {

using namespace platform;

class SceneryTest : public ::testing::Test {
 protected:
  // Declared first, since members are built in order and the objects below are made inside the
  // engine.
  testing_support::TestEngine engine_;
  Object& thing_ = NewObject("Thing");
  MeshView& view_ = thing_.Add<MeshView>(Mesh::Make(shapes::Plane({20, 20})));
};

TEST_F(SceneryTest, BackgroundsAndCamerasFitATallScreen) {
  Service<Screen>().Resize(1080, 2400);
  Widget& background = AddWidget(NewCanvas(), "Background", Place::Sized(1, 1));
  background.object().Add<BgAdjust>();
  // A screen shaped 1080 by 2400 and 1066.67 high is 480 wide. The background is 640 wide there,
  // so it stands out at the sides instead of being squeezed; the 4/3 further down is the same 640
  // over 480.
  EXPECT_NEAR(background.Size().x, 640, 0.01f);
  EXPECT_NEAR(background.Size().y, 1066.67f, 0.01f);

  Object& eye = NewObject("Eye");
  const Camera& camera = eye.Add<Camera>();
  auto& adjust = eye.Add<CameraAdjust>();
  adjust.IsSetBg = true;
  adjust.BgTrans = thing_;
  engine_.Frames(1);
  EXPECT_NEAR(camera.field_of_view, 80, 0.01f);
  EXPECT_NEAR(thing_.LocalScale().x, 4 / 3.0f, 1e-4f);
}

TEST_F(SceneryTest, AFollowerKeepsItsHeightOverTheMiddleOfWhatIsSeen) {
  AddMesh(thing_, "Annex", view_.mesh).object().SetLocalPosition({20, 0, 0});
  // Has no mesh, so it must not pull the middle. The plane and its annex centre on x = 10, which
  // the move turns into 11; averaging this child in would give 6.67 before the move.
  thing_.AddChild("Unseen");
  Object& follower = NewObject("Follower").SetPosition({0, 7, 0});
  follower.Add<FollowObject>().m_Target = thing_;
  engine_.Frames(1);
  thing_.SetPosition({1, 2, 3});
  engine_.Frames(1);
  EXPECT_EQ(follower.Position(), Vec3(11, 7, 3));
}

TEST_F(SceneryTest, ASpriteSheetIsReadRowByRowFromTheTop) {
  auto& sheet = thing_.Add<AnimatedTextureUVs>();
  sheet.uvAnimationTileX = 4;
  sheet.uvAnimationTileY = 2;
  engine_.Frames(4);
  // Offsets count from the bottom, so the upper of two rows has y = 0.5. Tile 1 after 4 frames and
  // tile 6 after 19 fit three frames a tile; 6 is column 2 of the lower row, hence (0.5, 0).
  EXPECT_EQ(view_.material.texture_offset, Vec2(0.25f, 0.5f));
  engine_.Frames(15);
  EXPECT_EQ(view_.material.texture_offset, Vec2(0.5f, 0));
  EXPECT_EQ(view_.material.texture_scale, Vec2(0.25f, 0.5f));
}

TEST_F(SceneryTest, DriftersKeepToTheirBounds) {
  auto terrain = std::make_shared<Terrain>(Vec3(0, 5, 0), Vec2(4), 2);
  thing_.Add<RandomMoveOnTerrain>().m_Terrain = terrain;
  Object& floater = NewObject("Floater").SetPosition({9, 9, 9});
  floater.Add<FloatObject>();
  Bounds walked, floated;
  // The walker starts at height 0 while the terrain lies at 5, so the first frames are left out of
  // the bounds.
  engine_.Frames(10);
  for (int frame = 0; frame < 900; ++frame) {
    engine_.Frames(1);
    walked.Include(thing_.Position());
    floated.Include(floater.Position());
  }
  EXPECT_TRUE((Bounds{{0, 5, 0}, {4, 5, 4}}.Contains(walked.min)) && walked.max.x <= 4 && walked.max.z <= 4);
  EXPECT_GT(walked.Size().x, 1);
  EXPECT_LE(floated.Size().y, 0.5f);
  EXPECT_GT(floated.Size().y, 0.1f);
}

TEST_F(SceneryTest, SettingsThatWouldDivideByZeroDoNothing) {
  thing_.Add<GrassAni>();
  thing_.Add<AnimatedTextureUVs>().uvAnimationTileX = 0;
  auto& floater = thing_.Add<FloatObject>();
  floater.m_Time = floater.m_TimeSpread = 0;
  auto& walker = thing_.Add<RandomMoveOnTerrain>();
  walker.m_Terrain = std::make_shared<Terrain>(Vec3(), Vec2(4), 2);
  walker.m_Speed = walker.m_SpeedSpread = 0;
  thing_.Add<FollowObject>().m_Target = NewObject("Bare");
  engine_.Frames(10);
  EXPECT_EQ(thing_.Position(), Vec3());
  EXPECT_EQ(view_.material.texture_offset, Vec2());
  EXPECT_EQ(engine_.Errors(), 0);
}

TEST_F(SceneryTest, SomethingPeepsFromBehindTheLeafEveryTenSeconds) {
  auto& leaf = thing_.Add<LeafMove>();
  leaf.Dragon = NewObject("Dragon");
  engine_.Wait(10.6f);
  EXPECT_EQ(leaf.Dragon->LocalPosition(), leaf.targetPot);
  engine_.Wait(1);
  EXPECT_EQ(leaf.Dragon->LocalPosition(), Vec3());
  EXPECT_EQ(thing_.LocalScale(), Vec3(1));
}

TEST_F(SceneryTest, AuthoringToolsThinAndRetagATreeOnce) {
  thing_.AddChild("Gone");
  thing_.Add<RemovePro>().RandSet = 1;
  engine_.Frames(1);
  EXPECT_TRUE(thing_.Children().empty());

  Object& kept = thing_.AddChild("Kept").SetTag("A");
  Object& deep = kept.AddChild("Deep").SetTag("B");
  auto& edit = thing_.Add<EditTag>();
  // Kept goes from A to B and Deep from B to C. A second pass, or both rules applied in turn to
  // one object, would take Kept on to C and give CC.
  std::tie(edit.FromTag, edit.ToTag, edit.FromTag2, edit.ToTag2) = std::tuple("A", "B", "B", "C");
  edit.IsEdit = true;
  engine_.Frames(3);
  EXPECT_EQ(kept.Tag() + deep.Tag(), "BC");
  Utensil::DestroyChildren(thing_);
  EXPECT_TRUE(thing_.Children().empty());
}

TEST_F(SceneryTest, AButtonTintsItsTextWhilePressedOrUnderTheMouseAndReportsEitherLeaving) {
  Widget& widget = AddWidget(NewCanvas(), "Button", Place::Sized(200, 200));
  const Label& label = AddWidget<Label>(widget.object(), "Text");
  const auto& button = widget.object().Add<ButtonColorText>();
  int exits = 0;
  widget.object().Add<PointerClickThrough>().PointerExit.Subscribe(thing_, [&] { ++exits; });
  // With game time stopped the tint must still change, so it cannot depend on scaled time.
  Time::SetScale(0);

  Service<Input>().FeedTouch(0, TouchPhase::kBegan, {270, 480});
  engine_.Frames(6);
  EXPECT_EQ(label.color, button.colors.pressed);
  Service<Input>().FeedTouch(0, TouchPhase::kMoved, {10, 10});
  engine_.Frames(2);
  EXPECT_EQ(exits, 1);
  // The finger already left when it slid to (10, 10), so lifting it there must not report another
  // exit.
  Service<Input>().FeedTouch(0, TouchPhase::kEnded, {10, 10});
  engine_.Frames(6);
  EXPECT_EQ(label.color, kWhite);
  EXPECT_EQ(exits, 1);

  Service<Input>().FeedHover(Vec2(270, 480));
  engine_.Frames(6);
  EXPECT_EQ(label.color, button.colors.highlighted);
  Service<Input>().FeedHover(std::nullopt);
  engine_.Frames(6);
  EXPECT_EQ(label.color, kWhite);
  EXPECT_EQ(exits, 2);
}

TEST_F(SceneryTest, AMirrorShowsWhatIsAboveItAndTidiesUpWhenDisabled) {
  Service<Screen>().Resize(120, 120);
  Object& eye = NewObject("Eye").SetPosition({0, 4, -10}).LookAt({});
  Camera& camera = eye.Add<Camera>();
  camera.background = Rgb(0x0000FF);
  view_.material.shading = Shading::kUnlit;
  NewObject("Ball").SetPosition({2, 2, 0}).Add<MeshView>(
      Mesh::Make(shapes::Sphere(1)), Material{.color = Rgb(0xFF0000), .shading = Shading::kUnlit});
  auto& mirror = thing_.Add<MirrorReflectionHDR>();
  engine_.Frames(1);

  const Image picture = Service<Renderer>().Capture();
  // Projects a world point to its pixel. WorldToScreen has y upwards while picture rows run from
  // the top.
  const auto at = [&](Vec3 point) {
    const Vec3 pixel = camera.WorldToScreen(point);
    return picture.At(static_cast<int>(pixel.x), picture.Height() - 1 - static_cast<int>(pixel.y));
  };
  // The ball at height 2 is mirrored in the plane at height 0, so its image is at height -2. The
  // other point mirrors empty space and shows the background.
  EXPECT_EQ(at({2, -2, 0}), ToPixel(Rgb(0xFF0000)));
  EXPECT_EQ(at({-2, -2, 0}), ToPixel(Rgb(0x0000FF)));
  mirror.SetEnabled(false);
  // Only the eye's own camera may remain once the mirror is off.
  EXPECT_EQ(FindAll<Camera>(Among::kAll).size(), 1u);
}

}  // namespace
}  // namespace world
