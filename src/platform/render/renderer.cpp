/*
 * Turns the registered cameras and views into pictures. DrawFrame and Capture share DrawScreen,
 * which draws cameras with a target texture first, then those without one, then the overlay. For
 * each camera, DrawCamera lets listeners make their changes, gathers what is in view into a shot
 * and passes that to the scene pass. PrepareDrawing stands apart: it needs no device and only
 * settles which views count as visible.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl/overlay_pass.h"
#include "platform/render/gl/scene_pass.h"
#include "platform/render/view.h"
#include "platform/scene/guarded.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

// The sun's view of the smallest ball round all that the camera sees within `distance`.
Viewpoint SunViewpoint(const Viewpoint& camera, Vec3 to_sun, float distance) {
  constexpr float kCasterReach = 3;  // in radii towards the sun: a tall thing shades from outside the ball
  // The ball is centred on the line of sight, as far from the camera as from the far corners. With
  // a spread of 0.5 and a distance of 40, the middle is at 40 * 0.625 = 25 and the radius is
  // hypot(15, 20) = 25. From a spread of 1 upward the centre stays at the far end. The radius does
  // not depend on where the camera looks, so the texel size holds still as it turns.
  const float spread = glm::length(camera.Spread());
  const bool parallel = camera.IsOrthographic();
  const float middle = distance * (parallel ? 0.5f : std::min((1 + spread * spread) / 2, 1.0f));
  const float radius = std::hypot(distance - middle, parallel ? spread : spread * distance);

  // Moving by whole texels keeps the shadows' edges from crawling as the camera moves.
  Mat4 view = glm::mat4_cast(glm::inverse(LookRotation(-to_sun)));
  const float texel = 2 * radius / gl::kShadowMapSize;
  const Vec3 center(view * Vec4(camera.Position() + camera.Forward() * middle, 1));
  view[3] = Vec4(-glm::round(center / texel) * texel, 1);
  return {view, glm::orthoLH_NO(-radius, radius, -radius, radius, -radius * kCasterReach, radius)};
}

// Half the box's extent along the view is taken off its centre's depth: a cube of side 2 centred
// at depth 10, seen straight on, begins at 9.
float NearestDepth(const Viewpoint& camera, const Bounds& bounds) {
  return camera.DepthOf(bounds.Center()) - glm::dot(glm::abs(camera.Forward()), bounds.Size()) / 2;
}

}  // namespace

// In this order, so that the context outlives all that was made in it.
struct Renderer::Device {
  std::unique_ptr<gl::Context> context;
  // Members are initialised in the order they are declared, so this must stay below `context`,
  // which it reads.
  gl::Smoothing smoothing = context->IsSoftware() ? gl::Smoothing::kAfterwards : gl::Smoothing::kMultisample;
  gl::Resources resources;
  gl::ScenePass scene{resources};
  gl::OverlayPass overlay{resources};
  std::optional<gl::RenderTarget> screen;
};

Environment& SceneEnvironment() { return Service<Renderer>().environment_; }

Renderer::Renderer() {
  Service<Scenes>().unloaded.Subscribe(*this, [this] {
    environment_ = {};
    if (device_) device_->resources.DropCopies();
  });
}

Renderer::~Renderer() = default;

void Renderer::PrepareDrawing() {
  const auto tell = [](const View& view) { Guarded("A visibility listener", [&] { view.TellListeners(); }); };
  // The list is emptied before listeners run, so a view added to it meanwhile waits for the next
  // call instead of disturbing this loop.
  for (const Handle<View>& view : std::exchange(just_hidden_, {})) {
    if (view && !view->IsLive()) tell(*view);
  }

  std::vector<std::pair<Viewpoint, LayerMask>> sights;
  cameras_.ForEach([&](const Camera& camera) { sights.emplace_back(camera.GetViewpoint(), camera.layers); });
  views_.ForEach([&](View& view) {
    const Bounds bounds = view.WorldBounds();
    const bool visible = std::ranges::any_of(sights, [&](const auto& sight) {
      return sight.second.Has(view.object().Layer()) && sight.first.Sees(bounds);
    });
    // The new state is stored before listeners hear of it, and they are told only when it has
    // changed.
    if (std::exchange(view.visible_, visible) != visible) tell(view);
  });
}

bool Renderer::HasDevice() {
  // Opening is tried once; after a failure each later call returns false without trying again.
  if (!std::exchange(device_tried_, true)) {
    if (auto context = gl::Context::Open()) device_.reset(new Device{std::move(context)});
  }
  return device_ != nullptr;
}

void Renderer::DrawFrame() {
  if (!HasDevice()) return;
  const gl::RenderTarget& screen = DrawScreen();
  device_->context->HasWindow() ? screen.CopyToWindow() : glFinish();
}

Image Renderer::Capture() {
  if (!HasDevice()) return {};
  Image image = DrawScreen().Read();
  for (Pixel& pixel : image.Pixels()) pixel.a = 255;
  return image;
}

Image Renderer::RenderToImage(Camera& camera, int width, int height) {
  if (width <= 0 || height <= 0 || !HasDevice()) return {};
  // Textures drawn by other cameras are brought up to date first, in case this one sees them.
  DrawTargetCameras();
  const gl::RenderTarget target(width, height, gl::Smoothing::kMultisample);
  DrawCamera(camera, static_cast<float>(width) / static_cast<float>(height), target, true);
  target.Resolve();
  return target.Read();
}

void Renderer::DrawToTarget(Camera& camera) {
  const TextureRef texture = camera.target;
  if (!texture || !texture->IsTarget() || !HasDevice()) return;
  const gl::RenderTarget& target = device_->resources.TargetOf(texture);
  DrawCamera(camera, camera.Aspect(), target, true);
  target.Resolve();
}

void Renderer::DrawTargetCameras() {
  // Each picture passes through here once before its other cameras are drawn, so this is where the
  // count starts again.
  triangles_ = 0;
  device_->resources.DropUnused();
  for (const Handle<Camera>& camera : CamerasInOrder()) {
    if (camera) DrawToTarget(*camera);
  }
}

const gl::RenderTarget& Renderer::DrawScreen() {
  const Screen& screen = Service<Screen>();
  const gl::Smoothing smoothing = device_->smoothing;
  std::optional<gl::RenderTarget>& target = device_->screen;
  if (!target || !target->Matches(screen.Width(), screen.Height(), smoothing)) {
    target.emplace(screen.Width(), screen.Height(), smoothing);
  }

  DrawTargetCameras();
  // The first camera clears the target whatever its own setting, since the target still holds the
  // last picture. If no camera draws, the target is cleared here instead of resolved.
  bool is_blank = true;
  for (const Handle<Camera>& camera : CamerasInOrder()) {
    if (camera && !camera->target)
      DrawCamera(*camera, camera->Aspect(), *target, std::exchange(is_blank, false));
  }
  is_blank ? target->ClearFlat() : target->Resolve();

  overlay_.Clear();
  if (paint_overlay_) paint_overlay_(overlay_);
  target->BindFlat();
  device_->overlay.Draw(overlay_, screen.Size());
  return *target;
}

void Renderer::DrawCamera(Camera& camera, float aspect, const gl::RenderTarget& target, bool is_first) {
  // Must come before the matrices are read, so that a listener can still move the camera for this
  // very picture.
  AnnounceDrawing(camera, aspect);
  const Viewpoint eye(camera.ViewMatrix(), camera.Projection(aspect));
  gl::Shot shot{.seen = DrawQueue(eye, eye, false),
                .environment = environment_,
                .time = Time::Now(),
                .background = camera.background,
                .clears = camera.clears || is_first,
                .invert_culling = camera.invert_culling};
  Gather(camera, shot);
  triangles_ += device_->scene.Draw(shot, target);
}

void Renderer::AnnounceDrawing(Camera& camera, float aspect) {
  Guarded("A camera's about-to-draw call", [&] { camera.about_to_draw.Raise(); });
  // A view's listener may itself draw a camera, as a mirror does, and so come back here. The
  // nested call stops at this point, or two mirrors could set each other off without end.
  if (std::exchange(announcing_, true)) return;
  const Viewpoint eye(camera.ViewMatrix(), camera.Projection(aspect));
  views_.ForEach([&](const View& view) {
    if (!view.about_to_draw.HasSubscribers() || !camera.layers.Has(view.object().Layer())) return;
    if (eye.Sees(view.WorldBounds()))
      Guarded("A view's about-to-draw call", [&] { view.about_to_draw.Raise(camera); });
  });
  announcing_ = false;
}

void Renderer::Gather(const Camera& camera, gl::Shot& shot) {
  const Viewpoint& eye = shot.seen.camera;
  const float shadow_distance = environment_.shadow_distance;
  std::optional<DrawQueue>& casters = shot.shadow_casters;
  // Without a caster queue the shot has no shadows, so none is made when they could not show.
  if (camera.shadows && shadow_distance > 0 && environment_.shadow_strength > 0) {
    casters.emplace(eye, SunViewpoint(eye, environment_.to_sun, shadow_distance), true);
  }

  bool any_receiver = false;
  views_.ForEach([&](const View& view) {
    if (!camera.layers.Has(view.object().Layer())) return;
    const Bounds bounds = view.WorldBounds();
    // Tested against the sun's view and before the camera's, because a thing out of sight can
    // still throw its shadow into the picture.
    if (casters && view.casts_shadow && casters->culling.Sees(bounds)) view.Submit(*casters);
    if (!eye.Sees(bounds)) return;
    const bool receives = view.receives_shadow && view.material.shading == Shading::kLit &&
                          NearestDepth(eye, bounds) < shadow_distance;
    any_receiver |= receives;
    // A view may submit several items or none; all that it adds from here on share its depth and
    // shadow setting.
    const std::size_t first = shot.seen.items.size();
    view.Submit(shot.seen);
    for (DrawQueue::Item& item : std::span(shot.seen.items).subspan(first)) {
      item.depth = eye.DepthOf(bounds.Center());
      item.receives_shadow = receives;
    }
  });
  if (casters && (!any_receiver || casters->items.empty())) casters.reset();
}

// Gives handles, not references, because a listener may destroy a camera while the list is being
// drawn; callers check each one. Cameras of equal order keep their order in the roster.
std::vector<Handle<Camera>> Renderer::CamerasInOrder() {
  std::vector<Handle<Camera>> cameras;
  cameras_.ForEach([&](Camera& camera) { cameras.emplace_back(camera); });
  std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->order; });
  return cameras;
}

}  // namespace platform
