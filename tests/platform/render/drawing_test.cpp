/*
 * Renders small scenes through the real renderer and checks the colour of chosen world points in
 * the captured picture. A test builds objects in the fixture's running engine, calls Draw to
 * replace the stored picture, then asks Shows or At, which project a world point through the
 * camera onto a pixel. Nothing is seen of a change until the next Draw. Triangle counts back up
 * the colours by showing what was left out before drawing.
 */
#include <gtest/gtest.h>

#include "platform/device/screen.h"
#include "platform/render/render.h"
#include "platform/render/renderer.h"
#include "support/test_engine.h"

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

Material Unlit(Color color) { return {.color = color, .shading = Shading::kUnlit}; }

// A black 100 x 100 screen that shows the world from -5 to 5.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    Service<Screen>().Resize(100, 100);
    camera_.orthographic = true;
    camera_.background = kBlack;
  }
  // Runs while the engine still exists, so each test also fails if it logged an error.
  ~Drawing() override { EXPECT_EQ(engine_.Errors(), 0); }

  MeshView& Square(Vec3 position, Material material) {
    return NewObject("Square").SetPosition(position).Add<MeshView>(Mesh::Make(shapes::Quad({2, 2})),
                                                                   material);
  }
  void Draw() { picture_ = Service<Renderer>().Capture(); }
  // Ten pixels make one unit here. Screen y grows upward but image rows go down, so the row is
  // flipped: (-3, 3, 0) lies at pixel (20, 80), which is row 19.
  Pixel At(Vec3 point) const {
    const Vec3 pixel = camera_.WorldToScreen(point);
    return picture_.At(static_cast<int>(pixel.x), picture_.Height() - 1 - static_cast<int>(pixel.y));
  }
  testing::AssertionResult Shows(Vec3 point, Color color) const {
    const Pixel seen = At(point), wanted = ToPixel(color);
    // The three channel differences together may reach 5, which leaves room for rounding such as
    // half of 255. Alpha is not compared.
    if (std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b) < 6) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it shows " << +seen.r << " " << +seen.g << " " << +seen.b;
  }

  testing_support::TestEngine engine_;
  // Made through the running engine, so it has to be declared after engine_.
  Camera& camera_ = NewObject("Camera").SetPosition({0, 0, -10}).Add<Camera>();
  Image picture_;
};

TEST_F(Drawing, FacesShowFromTheFrontOnlyUnlessTwoSided) {
  Square({-3, 3, 0}, Unlit(kRed));
  Square({0, 3, 0}, Unlit(kRed)).object().SetRotation(Euler(0, 180, 0));
  // A negative scale reverses the winding of the triangles, yet the front must still count as the
  // front.
  Square({3, 3, 0}, Unlit(kGreen)).object().SetLocalScale({-1, 1, 1});
  MeshView& card = Square({0, 0, 0}, Unlit(kBlue));
  card.object().SetRotation(Euler(0, 180, 0));
  card.material.two_sided = true;
  Square({30, 0, 0}, Unlit(kRed));
  Draw();
  EXPECT_TRUE(Shows({-3, 3, 0}, kRed));
  EXPECT_TRUE(Shows({0, 3, 0}, kBlack));
  EXPECT_TRUE(Shows({3, 3, 0}, kGreen));
  EXPECT_TRUE(Shows({0, 0, 0}, kBlue));
  // Four squares of two triangles each. The one turned away is counted although it does not show;
  // the one at x = 30 is outside the view and is not.
  EXPECT_EQ(Service<Renderer>().TriangleCount(), 8);
}

TEST_F(Drawing, SeeThroughThingsGoByOrderThenFromFarToNear) {
  const auto glass = [&](Vec3 position, Color color, int order) {
    Square(position, {.color = color, .shading = Shading::kUnlit, .blend = Blend::kAlpha, .order = order});
  };
  // The near pane is made first, so creation order would hide it under the green. Drawn far to
  // near, half red over full green gives (0.5, 0.5, 0).
  glass({-3, 0, 0}, kRed.WithAlpha(0.5f), 0);
  glass({-3, 0, 1}, kGreen, 0);
  glass({3, 0, 1}, kGreen, 0);
  // The lower order is drawn first although it is nearer, so the opaque green behind it is painted
  // over it.
  glass({3, 0, 0}, kRed, -1);
  Draw();
  EXPECT_TRUE(Shows({-3, 0, 0}, {0.5f, 0.5f, 0}));
  EXPECT_TRUE(Shows({3, 0, 0}, kGreen));
}

TEST_F(Drawing, BonesAndBlendShapesMoveVertices) {
  MeshData square = shapes::Quad({2, 2});
  square.blend_shapes = {{"Rise", {{0, {0, 6, 0}}, {1, {0, 6, 0}}, {2, {0, 6, 0}}, {3, {0, 6, 0}}}}};
  Object& body = NewObject("Body").SetPosition({1, 0, 0});
  Object& bone = body.AddChild("Bone").SetLocalPosition({0, 7, 0});
  auto& view = body.Add<SkinnedMeshView>(MeshBuilder().FollowBone(1).Append(square).Build(), Unlit(kRed));
  // The bones must be set before the move, since the vertices follow the change from this pose.
  // The bone's own offset of 7 drops out: x goes from 1 to -3, and half of the 6 unit rise gives y
  // = 3.
  view.SetBones({&body, &bone});
  bone.Move({-4, 0, 0});
  view.SetBlendWeight(view.BlendShapeIndex("Rise"), 50);
  Draw();
  EXPECT_TRUE(Shows({-3, 3, 0}, kRed));
  EXPECT_TRUE(Shows({-3, 0, 0}, kBlack));
  EXPECT_TRUE(Shows({1, 0, 0}, kBlack));
}

TEST_F(Drawing, ScatteredCopiesAreCulledAndChangeDetail) {
  const MeshRef square = Mesh::Make(shapes::Quad({2, 2}));
  auto& scatter = NewObject("Plants").Add<Scatter>(square, Unlit(kWhite));
  // The camera stands at z = -10, so the copy at z = 0 is 10 away and keeps the first mesh, while
  // the one at z = 40 is 50 away and takes the green one. The other two are not drawn, which
  // leaves 2 x 2 triangles.
  scatter.details = {{30, MeshBuilder().Add(square->Data(), kGreen).Build()}};
  scatter.Add({-3, 0, 0}, 0, 1, kRed);
  scatter.Add({0, 0, 40});
  scatter.Add({3, 0, 95});
  scatter.Add({20, 0, 0});
  Draw();
  EXPECT_TRUE(Shows({-3, 0, 0}, kRed));
  EXPECT_TRUE(Shows({0, 0, 0}, kGreen));
  EXPECT_EQ(Service<Renderer>().TriangleCount(), 4);
}

TEST_F(Drawing, SpritesAndLinesLieWhereTheyAreTold) {
  Image image(400, 400, ToPixel(kRed));
  image.Paste(Image(200, 200, ToPixel(kGreen)), 200, 0);
  // Pivot (0, 0) puts the lower left corner at the object's position, so nothing lies left of x =
  // 0. Image row 0 is the top, so the green patch ends up at the upper right.
  NewObject("Sprite").Add<SpriteView>(Texture::FromImage(image)).pivot = {0, 0};
  // The repeated point makes a piece without length or direction, which must not spoil the corner.
  NewObject("Line").Add<LineView>(1.0f, kBlue).points = {{-4, 3, 0}, {-4, -3, 0}, {-4, -3, 0}, {3, -3, 0}};
  Draw();
  EXPECT_TRUE(Shows({3, 3, 0}, kGreen));
  EXPECT_TRUE(Shows({3, 1, 0}, kRed));
  EXPECT_TRUE(Shows({-1, 1, 0}, kBlack));
  // The line reaches 0.5 to each side, and also past its ends and around the outer corner. Its
  // upper edge is at y = -2.5, so -2.3 stays black.
  for (Vec3 point : {Vec3(-4, 3.3f, 0), Vec3(-4.3f, -3.3f, 0), Vec3(3.3f, -3, 0)})
    EXPECT_TRUE(Shows(point, kBlue));
  EXPECT_TRUE(Shows({0, -2.3f, 0}, kBlack));
}

TEST_F(Drawing, TheSunCastsShadowsOnlyWithinTheShadowDistance) {
  SceneEnvironment().to_sun = {-1, 0, -1};
  Square({0, 0, 2}, {}).object().SetLocalScale(5);
  // Light travels along (1, 0, 1). From z = -2 to the wall at z = 2 it moves 4 to the right, so
  // the shadow is centred on x = 2 and covers y from -1 to 1; (2, 3) stays sunlit.
  Square({-2, 0, -2}, {});
  Draw();
  EXPECT_LT(At({2, 0, 0}).r + 40, At({2, 3, 0}).r);
  const Pixel sunlit = At({2, 3, 0});
  // The wall is 12 from the camera, beyond the new distance, so the shadowed point must now match
  // the sunlit one exactly.
  SceneEnvironment().shadow_distance = 5;
  Draw();
  EXPECT_EQ(At({2, 0, 0}), sunlit);
}

TEST_F(Drawing, TheOverlayIsUprightClippedUpdatedAndNeedsNoCamera) {
  Image image(4, 4, ToPixel(kRed));
  const auto texture = Texture::FromImage(image);
  Service<Renderer>().SetOverlay([&](DrawList& list) {
    // The clip keeps the left 50 pixels: x = -3 is pixel 20 and inside, x = 3 is pixel 80 and
    // outside.
    list.SetClip(Rect{{0, 0}, {50, 100}});
    list.AddRect(texture, {{0, 0}, {100, 100}});
  });
  camera_.SetEnabled(false);
  Draw();
  // The texture has been drawn once already, so the next Draw must pick up the change. Only its
  // upper two rows turn green.
  texture->Update(Image(4, 2, ToPixel(kGreen)), 0, 0);
  Draw();
  EXPECT_TRUE(Shows({-3, 4, 0}, kGreen));
  EXPECT_TRUE(Shows({-3, -4, 0}, kRed));
  EXPECT_TRUE(Shows({3, 4, 0}, kBlack));

  camera_.background = kClear;
  // A disabled camera can still be rendered on request, and the overlay does not get into that
  // image.
  EXPECT_EQ(Service<Renderer>().RenderToImage(camera_, 8, 6), Image(8, 6));
}

TEST_F(Drawing, AMirrorShowsWhatIsInFrontOfItAndNothingBehind) {
  constexpr int kMirrorLayer = 4;
  const Vec3 point(0, 0, 0), normal(0, 0, -1);
  MeshView& mirror = Square(point, Unlit(kWhite));
  mirror.object().SetLocalScale(5).SetLayer(kMirrorLayer);
  Square({2, 2, -3}, Unlit(kRed)).object().SetRotation(Euler(0, 180, 0));
  // Turned so that its reflection would face the onlooker. Only the clipping at the mirror plane
  // keeps it out, not culling.
  Square({-2, 2, 3}, Unlit(kGreen)).object().SetRotation(Euler(0, 180, 0));

  Camera& inner = NewObject("Mirror camera").Add<Camera>();
  // It draws just when the mirror asks for it, not as a camera of the frame.
  inner.SetEnabled(false);
  inner.background = kBlue;
  // The mirror must not appear in its own picture, where it would cover the scene.
  inner.layers = ~LayerMask::Of(kMirrorLayer);
  // A reflection reverses the winding, so without this the wrong faces would be dropped.
  inner.invert_culling = true;
  inner.target = mirror.material.texture = Texture::Target(64, 64);
  mirror.material.texture_on_screen = true;
  mirror.about_to_draw.Subscribe(inner, [&](Camera& onlooker) {
    // The view has to be set first, because the projection on the next line reads it. The red
    // square at z = -3 is reflected to z = 3, at the same place on the screen.
    inner.custom_view = onlooker.ViewMatrix() * Reflection(point, normal);
    inner.custom_projection = ObliqueProjection(onlooker.Projection(1), *inner.custom_view, point, normal);
    Service<Renderer>().DrawToTarget(inner);
  });
  Draw();
  EXPECT_TRUE(Shows({2, 2, 0}, kRed));
  EXPECT_TRUE(Shows({-2, 2, 0}, kBlue));
}

}  // namespace
}  // namespace platform
