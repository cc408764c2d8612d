/*
 * Builds a signboard in a landscape and fits the camera to it on every frame. AddBoardStage makes
 * the scenery, the camera and the buddy, but leaves the hud handle to its caller, who must set it
 * before the first frame ends. From then on OnAfterFrame picks a framing for the room below the
 * HUD, poses the buddy to suit, and lays the board's widgets over the board as the camera now
 * shows it.
 */
#include "scenes/puzzles/board_stage.h"

#include "minigames/common/hud.h"
#include "platform/core.h"
#include "platform/device/screen.h"
#include "platform/render/render.h"

namespace scenes::puzzles {

using namespace games;
using namespace platform;

namespace {

// From the middle of the board. The camera looks level, so that the board stays square.
constexpr Vec3 kEye{0, 1.5f, -16};
constexpr float kGroundLevel = -3.35f;
constexpr float kBuddyHeight = 1.8f;
constexpr float kHudAndBarHeight = minigames::Hud::kHeight + 84;

// One composition of the picture: the rectangle that has to fit in the free room, and the buddy's
// pose that goes with it.
struct Framing {
  Rect shown;  // in the board's plane
  Vec3 buddy;
  float buddy_yaw, buddy_scale;
};
// The first shows 6.1 by 9.2 units with the buddy below the board, the second 11 by 6.75 with the
// buddy at its side.
constexpr Framing kFramings[] = {{{{-3.05f, -6.2f}, {3.05f, 3}}, {0, kGroundLevel, -5.3f}, 192, 1},
                                 {{{-5.9f, -3.75f}, {5.1f, 3}}, {-4.15f, kGroundLevel, -0.7f}, 150, 1.75f}};

void AddSignboard(Object& stage, const BoardStage::Options& options) {
  constexpr float kReach = BoardStage::kSide / 2 + 0.17f, kDepth = 0.3f;
  MeshBuilder sign;
  for (const float side : {-1.0f, 1.0f}) {
    // The same number serves as the x of an upright post and as the y of a crossbar, so two passes
    // make the whole frame.
    const float edge = side * kReach;
    sign.Add(shapes::Capsule({edge, kGroundLevel, kDepth}, {edge, kReach + 0.1f, kDepth}, 0.2f, 0.17f),
             options.frame.Shaded(0.92f))
        .Add(shapes::Capsule({-kReach - 0.12f, edge, kDepth - 0.06f}, {kReach + 0.12f, edge, kDepth - 0.06f},
                             0.17f, 0.17f),
             options.frame);
    for (const float end : {-kReach, kReach})
      sign.Add(shapes::Sphere(0.075f, 10), palette::kCream, {.position = {end, edge, 0.08f}});
    stage.AddChild("Post").SetLocalPosition({edge, kGroundLevel, kDepth}).Add<BlobShadow>(0.55f);
  }
  AddMesh(stage, "Frame", sign.Build(), {.gloss = 0.25f});

  MeshBuilder face;
  face.Add(shapes::Quad(Vec2(2 * kReach)),
           HeightGradient(options.face.Shaded(0.9f), -kReach, options.face, kReach),
           {.position = kDepth * kForward});
  AddMesh(stage, "Face", face.Build(), {.shading = Shading::kUnlit});
  stage.AddChild("Shade").SetLocalPosition({0, kGroundLevel, 0.5f}).Add<BlobShadow>(Vec2(3.6f, 0.9f));
}

void AddSurroundings(Object& stage, const Setting& setting) {
  Object& land = stage.AddChild("Land").SetLocalPosition(kGroundLevel * kUp);
  AddCountry(land, setting);
  PlantAt(land, setting.trees, {{-4.3f, 5, 1}, {4.9f, 7, 1.1f}, {-9, 11, 1}}, art::Detail::kClose);
  PlantAt(land, setting.trees,
          {{9.5f, 10, 0.85f}, {-13, 19, 1}, {15, 20, 0.9f}, {-19, 15, 0.9f}, {20, 14, 1}});
  PlantAt(land, setting.shrubs, {{-2.15f, -4.2f, 0.9f}, {2.2f, -4, 0.9f}, {4.1f, -0.2f, 1.4f}},
          art::Detail::kClose);
  PlantAt(land, setting.shrubs,
          {{5.8f, 2.5f, 1.7f},
           {-6.6f, 2, 1.6f},
           {-3.6f, 2.6f, 1.4f},
           {7.5f, -0.5f, 1.2f},
           {-8.5f, -0.4f, 1.2f},
           {1.9f, -7.3f, 0.55f},
           {-1.8f, -7.2f, 0.5f}});
  // The fixed seed gives the same scatter each time the stage is built.
  Random random(3);
  std::vector<Vec3> spots = {
      {-1.25f, -5.6f, 0.9f}, {1.35f, -5.5f, 1},   {1.2f, -2.6f, 1},   {-1.3f, -2.2f, 1},   {-2.6f, -1.2f, 1},
      {2.5f, -1.3f, 1},      {1.8f, -5.9f, 0.8f}, {-1.75f, -6, 0.8f}, {0.8f, -6.8f, 0.6f}, {-0.7f, -7, 0.6f}};
  for (int i = 0; i < 18; ++i)
    spots.emplace_back((i % 2 ? 1 : -1) * random.Range(3.0f, 9.0f), random.Range(-4.0f, 4.0f), 1.2f);
  PlantAt(land, setting.trinkets, spots);
}

}  // namespace

Object& BoardStage::AddBoardWidget(Object& canvas, std::string name) {
  return widgets_.emplace_back(AddWidget(canvas, std::move(name), Place::Sized(kWidgetSide, kWidgetSide)))
      ->object();
}

void BoardStage::OnAfterFrame() {
  // The camera has to be framed first, since the screen positions below are read through it.
  Frame();
  const Vec3 middle = object().Position();
  const Vec2 left = camera->WorldToScreen(middle - kSide / 2 * kRight),
             right = camera->WorldToScreen(middle + kSide / 2 * kRight);
  for (Widget* widget : widgets_) {
    widget->SetScreenPosition((left + right) / 2.0f);
    // The canvas multiplies by its own factor again, so that is divided out. A board 530 pixels
    // wide on a canvas of factor 2 gives 530 / 1000 / 2 = 0.265.
    widget->object().SetLocalScale((right.x - left.x) / kWidgetSide /
                                   widget->object().GetInParents<Canvas>()->ScaleFactor());
  }
}

void BoardStage::Frame() {
  const Vec2 screen = Service<Screen>().Size();
  Rect room = hud->ScreenRect();
  // The HUD's height is in canvas units and the room in pixels, hence the factor.
  room.max.y -= kHudAndBarHeight * hud->object().GetInParents<Canvas>()->ScaleFactor();
  const auto pixels_per_unit = [&](const Framing& framing) {
    const Vec2 fit = room.Size() / framing.shown.Size();
    // The tighter direction decides. The floor of 1 keeps the scale positive when the room is
    // empty or negative, as it is a divisor below.
    return std::max(std::min(fit.x, fit.y), 1.0f);
  };
  // The framing that shows the board larger wins. In a room of 1200 by 800 pixels the first allows
  // about 87 pixels per unit and the second 109, so the second is taken.
  const Framing& framing = *std::ranges::max_element(kFramings, {}, pixels_per_unit);
  const float scale = pixels_per_unit(framing);

  // The pixel at which the level line of sight must meet the board for the shown rectangle to sit
  // in the middle of the room.
  const Vec2 line_of_sight = room.Center() + (Vec2(kEye) - framing.shown.Center()) * scale;
  for (Camera* each : camera->object().All<Camera>()) {
    // Half the screen's height in board units, over the distance to the board, is the tangent of
    // half the angle. With 960 pixels at 80 per unit that is 6 / 16, or about 41 degrees in all.
    each->field_of_view = 2 * Degrees(std::atan(screen.y / 2 / scale / -kEye.z));
    each->lens_shift = 2.0f * line_of_sight / screen - 1.0f;
  }
  // The buddy's own scale is read once, before the next statement overwrites it; otherwise the
  // framing's factor would pile up frame after frame. Zero marks it as not yet read.
  if (buddy_scale_ == 0) buddy_scale_ = buddy->object().LocalScale().x;
  buddy->object().SetLocalPose(framing.buddy, Euler(0, framing.buddy_yaw, 0),
                               Vec3(buddy_scale_ * framing.buddy_scale));
}

BoardStage& AddBoardStage(const BoardStage::Options& options) {
  Object& root = NewObject("Stage").SetPosition(options.middle);
  AddSurroundings(root, options.setting);
  AddSignboard(root, options);
  BoardStage& stage = root.Add<BoardStage>();
  stage.camera = root.AddChild("Camera").SetLocalPosition(kEye).Add<Camera>();
  stage.camera->near_plane = 2;
  stage.camera->far_plane = 600;
  stage.buddy = AddBuddy(root.AddChild("Buddy"), art::FindLook(options.buddy, art::Quality::kPet),
                         kBuddyHeight, options.skin);
  return stage;
}

}  // namespace scenes::puzzles
