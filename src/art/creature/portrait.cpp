/*
 * Takes a creature's picture in a small booth far from the scene: a posed figure at its origin, an
 * optional backdrop behind it and a camera in front that draws into a new texture. The figure is
 * scaled so that the wanted part is one unit wide, which lets camera and backdrop stand at fixed
 * distances. The texture is returned at once, before the camera has drawn into it.
 */
#include "art/creature/portrait.h"

#include "art/creature/figure.h"
#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_view.h"

namespace art {

using namespace platform;

namespace {

// Each sitter has a booth of its own, far below any scene.
constexpr Vec3 kFirstBooth{0, -2000, 0};
constexpr float kBoothSpacing = 8;
constexpr float kFieldOfView = 24;
constexpr float kDownwardLook = 6;
constexpr float kBodyMargin = 1.14f;
constexpr float kHeadRadiiAcross = 3.9f;

struct Booths {
  int used = 0;
  // Numbers run from 1 to 255, then 0, and repeat, so a booth's place is used again after 256
  // portraits.
  int Next() { return used = (used + 1) % 256; }
};

}  // namespace

TextureRef Portrait(const Look& look, const PortraitOptions& options) {
  const Model& model = ModelOf(look);
  const Quat turn = Euler(-kDownwardLook, 0, 0) * Euler(0, 180 - options.yaw, 0);
  Bounds body;
  for (const Vec3& point : model.body->Data().positions) body.Include(turn * point);
  const float across = Lerp(kBodyMargin * std::max(body.Size().x, body.Size().y),
                            kHeadRadiiAcross * model.rig.head_radius, options.closeness);
  const Vec3 middle = Lerp(body.Center(), turn * model.rig.skull, options.closeness);

  // The picture is one unit across at the booth's origin.
  Object& booth =
      NewObject("PortraitBooth").SetPosition(kFirstBooth + kBoothSpacing * Service<Booths>().Next() * kRight);
  // Shifting by the scaled middle brings the chosen point to the booth's origin, where the camera
  // looks.
  Object& sitter = booth.AddChild("Sitter").SetLocalPose(-middle / across, turn, Vec3(1 / across));
  Figure& figure = AddFigure(sitter, look, {.skin = options.skin, .blob_shadow = false});
  figure.BodyView().details = figure.EyesView().details = {};
  figure.Hold(options.posture);
  figure.GetFace().WritePose();
  figure.GetFace().SetEnabled(false);

  // About 2.35 for 24 degrees. The backdrop is twice as far from the camera as the figure, so it
  // must be two units wide to fill the view.
  const float distance = 0.5f / std::tan(Radians(kFieldOfView / 2));
  if (options.backdrop) {
    Object& backdrop = booth.AddChild("Backdrop").SetLocalPosition(distance * kForward);
    backdrop.Add<SpriteView>(options.backdrop, Vec2(2)).material.color = options.backdrop_tint;
  }
  Camera& camera = booth.AddChild("Camera").SetLocalPosition(-distance * kForward).Add<Camera>();
  camera.field_of_view = kFieldOfView;
  camera.far_plane = 3 * distance;
  camera.background = kClear;
  camera.shadows = false;
  camera.target = Texture::Target(options.pixels, options.pixels);
  camera.about_to_draw.Once(booth, [&booth] { booth.Destroy(); });
  return camera.target;
}

}  // namespace art
