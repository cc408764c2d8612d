#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "platform/render/viewpoint.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/layer_mask.h"

namespace platform {

// Looks along its object's +z. While live, it draws to the screen, or into `target`, every frame.
class Camera : public Component {
 public:
  // The live camera of lowest order that draws to the screen; null when there is none.
  static Camera* Main();

  float field_of_view = 60;  // from bottom to top, in degrees
  bool orthographic = false;
  float half_height = 5;  // of an orthographic picture, in world units
  // Where the line of sight meets the picture, from -1 to 1: it moves a perspective horizon without tilting
  // the view.
  Vec2 lens_shift;
  float near_plane = 0.3f;
  float far_plane = 1000;
  LayerMask layers = LayerMask::All();

  std::optional<Color> background;  // none: the environment's sky
  bool clears = true;               // false: draws over the cameras before it, with no background
  bool shadows = true;
  int order = 0;      // lower draws first; all those with a target come before the screen's
  TextureRef target;  // from Texture::Target

  // For a mirror: matrices that stand in for the pose and the lens, and the turn of faces that goes with
  // them.
  std::optional<Mat4> custom_view;
  std::optional<Mat4> custom_projection;
  bool invert_culling = false;

  // Raised just before it draws, and so never in a frame that is not drawn.
  Event<> about_to_draw;

  // The size in pixels of its target, or of the screen.
  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  // From the world to the camera's space, where +z is forward.
  Mat4 ViewMatrix() const;
  Mat4 Projection(float aspect) const;
  Viewpoint GetViewpoint() const { return {ViewMatrix(), Projection(Aspect())}; }

  // Pixels count from the bottom left. `depth`, and the z of WorldToScreen, is the distance in front of the
  // camera: negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 pixel, float depth) const;
  // Starts on the near plane.
  Ray ScreenRay(Vec2 pixel) const;

  void OnEnable() override;
  void OnDisable() override;
};

// The matrix that mirrors the world in a plane. A mirror camera's view is the onlooker's times this.
Mat4 Reflection(Vec3 point, Vec3 normal);
// `projection` with its near plane moved onto a plane of the world; only what the normal points to is kept.
Mat4 ObliqueProjection(const Mat4& projection, const Mat4& view, Vec3 point, Vec3 normal);

}  // namespace platform
