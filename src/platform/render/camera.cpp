/*
 * Converts between the world, the camera's space and the pixels of its target. Enabling a camera
 * puts it on the Renderer's list, from which Main() chooses. The matrices are worked out on each
 * call, so a changed pose or lens field counts at once. The two free functions at the end build
 * matrices for a mirror camera.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/device/screen.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"

namespace platform {

Camera* Camera::Main() {
  Camera* main = nullptr;
  Service<Renderer>().cameras_.ForEach([&](Camera& camera) {
    // The comparison is strict, so of equal orders the first one visited stays.
    if (!camera.target && (!main || camera.order < main->order)) main = &camera;
  });
  return main;
}

void Camera::OnEnable() { Service<Renderer>().cameras_.Add(*this); }
void Camera::OnDisable() { Service<Renderer>().cameras_.Remove(*this); }

Vec2 Camera::PixelSize() const { return target ? target->Size() : Service<Screen>().Size(); }

Mat4 Camera::ViewMatrix() const {
  // The object's scale is left out, so scaling it does not stretch the picture.
  return custom_view ? *custom_view : glm::inverse(Compose(object().Position(), object().Rotation()));
}

Mat4 Camera::Projection(float aspect) const {
  if (custom_projection) return *custom_projection;
  if (!orthographic) {
    Mat4 lens = glm::perspectiveLH_NO(Radians(field_of_view), aspect, near_plane, far_plane);
    // This column is multiplied by the view's z, which is also the divisor w, so the shift is the
    // same at every depth.
    lens[2] += Vec4(lens_shift, 0, 0);
    return lens;
  }
  const float half_width = half_height * aspect;
  return glm::orthoLH_NO(-half_width, half_width, -half_height, half_height, near_plane, far_plane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  constexpr float kSmallestDivisor = 1e-6f;
  const Vec4 seen = ViewMatrix() * Vec4(point, 1);
  const Vec4 clip = Projection(Aspect()) * seen;
  // Only a divisor close to zero is replaced. Behind the camera w stays negative and the pixel
  // comes out mirrored, so callers must look at z.
  const float divisor = std::abs(clip.w) < kSmallestDivisor ? kSmallestDivisor : clip.w;
  return {(Vec2(clip) / divisor + 1.0f) / 2.0f * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const {
  const Viewpoint eye = GetViewpoint();
  const Vec2 across = (pixel / PixelSize() * 2.0f - 1.0f - eye.LensShift()) * eye.Spread() *
                      (eye.IsOrthographic() ? 1 : depth);
  return eye.Position() + eye.Right() * across.x + eye.Up() * across.y + eye.Forward() * depth;
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  // Two points far apart, so that the direction keeps its precision far from the world's origin.
  const Vec3 start = ScreenToWorld(pixel, near_plane);
  return {start, Normalized(ScreenToWorld(pixel, far_plane) - start)};
}

Mat4 Reflection(Vec3 point, Vec3 normal) {
  normal = Normalized(normal);
  Mat4 mirror(glm::mat3(1) - 2.0f * glm::outerProduct(normal, normal));
  // This is where the world's origin lands: for the plane y = 3 it goes to y = 6.
  mirror[3] = Vec4(2 * glm::dot(point, normal) * normal, 1);
  return mirror;
}

// After Lengyel, "Oblique View Frustum Depth Projection and Clipping" (2005).
Mat4 ObliqueProjection(const Mat4& projection, const Mat4& view, Vec3 point, Vec3 normal) {
  const Vec4 plane = Vec4(normal, -glm::dot(normal, point)) * glm::inverse(view);
  const Vec4 far_corner = glm::inverse(projection) * Vec4(glm::sign(plane.x), glm::sign(plane.y), 1, 1);
  Mat4 rows = glm::transpose(projection);
  // At the far corner this row gives 2 - 1 = 1, equal to w, so that corner stays on the far plane.
  // On the given plane it gives -w, which is the near limit.
  rows[2] = plane * (2 / glm::dot(plane, far_corner)) - rows[3];
  return glm::transpose(rows);
}

}  // namespace platform
