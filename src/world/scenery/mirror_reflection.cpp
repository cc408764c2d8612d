/*
 * Fills a texture with the mirrored scene just before a camera draws the mirror. OnEnable hooks
 * Reflect to the view's about_to_draw, which passes the camera that is looking; Reflect sets up
 * that camera's partner and draws with it. All onlookers share one texture, which is refilled for
 * each. OnDisable unhooks and drops the texture and the partners, and they are made again on
 * demand.
 */
#include "world/scenery/mirror_reflection.h"

#include "platform/render/renderer.h"
#include "platform/render/view.h"
#include "world/layers.h"

namespace world {

using namespace platform;

void MirrorReflectionHDR::OnEnable() {
  if (View* view = object().Get<View>()) {
    view->about_to_draw.Subscribe(*this, [this](Camera& onlooker) { Reflect(onlooker); });
  }
}

void MirrorReflectionHDR::OnDisable() {
  if (View* view = object().Get<View>()) {
    view->about_to_draw.Unsubscribe(*this);
    // Only the mirror's own texture is taken off; another one set meanwhile stays.
    if (view->material.texture == m_ReflectionTexture_) view->material.texture = nullptr;
  }
  m_ReflectionTexture_ = nullptr;
  for (const Pairing& pairing : std::exchange(m_ReflectionCameras_, {})) {
    if (pairing.reflection) pairing.reflection->object().DestroyNow();
  }
}

void MirrorReflectionHDR::Reflect(Camera& onlooker) {
  if (m_TextureSize <= 0) return;
  // A changed m_TextureSize takes effect here, at the next draw.
  if (!m_ReflectionTexture_ || m_ReflectionTexture_->Width() != m_TextureSize) {
    m_ReflectionTexture_ = Texture::Target(m_TextureSize, m_TextureSize);
  }
  const Vec3 normal = object().Up();
  const Vec3 point = object().Position() + normal * m_ClipPlaneOffset;

  Camera& camera = ReflectionCameraFor(onlooker);
  camera.background = onlooker.background;
  camera.shadows = onlooker.shadows && !m_DisablePixelLights;
  camera.layers = m_ReflectLayers & ~LayerMask::Of(kWaterLayer);
  camera.target = m_ReflectionTexture_;
  // The world is mirrored first and then seen by the onlooker: with the plane at height 0, a point
  // at height 3 appears at -3.
  camera.custom_view = onlooker.ViewMatrix() * Reflection(point, normal);
  camera.custom_projection =
      ObliqueProjection(onlooker.Projection(onlooker.Aspect()), *camera.custom_view, point, normal);

  // The mirror must not draw with the texture that is being drawn into.
  Material& material = object().Get<View>()->material;
  material.texture = nullptr;
  Service<Renderer>().DrawToTarget(camera);
  material.texture = m_ReflectionTexture_;
  material.texture_on_screen = true;
}

Camera& MirrorReflectionHDR::ReflectionCameraFor(Camera& onlooker) {
  for (const Pairing& pairing : m_ReflectionCameras_) {
    if (pairing.onlooker == &onlooker && pairing.reflection) return *pairing.reflection;
  }
  Object& holder =
      NewObject(fmt::format("Mirror Refl Camera id{} for {}", object().Id(), onlooker.object().Id()));
  Camera& camera = holder.Add<Camera>();
  // Disabled, so that it draws only when Reflect asks for it.
  camera.SetEnabled(false);
  // Mirroring reverses the winding of triangles, so the usual culling would drop the front faces.
  camera.invert_culling = true;
  m_ReflectionCameras_.push_back({onlooker, camera});
  return camera;
}

}  // namespace world
