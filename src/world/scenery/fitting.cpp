/*
 * Fits widgets and cameras to the screen's height divided by its width, and places objects by the
 * position of others. The screen is read only when AdjustSize or CameraAdjust::OnStart runs, so a
 * later change of shape has no effect by itself. The followers set their position anew in each
 * physics step or frame.
 */
#include "world/scenery/fitting.h"

#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/ui/widget.h"

namespace world {

using namespace platform;

namespace {

float ScreenTallness() { return Service<Screen>().Size().y / Service<Screen>().Size().x; }

}  // namespace

void BgAdjust::AdjustSize() {
  Widget* widget = object().Get<Widget>();
  if (!widget) return;
  const float needed_height = referenceResolution.x * ScreenTallness();
  // On a 1080 by 2400 screen 480 by 800 grows by 1.33 to about 640 by 1067; a squatter screen
  // leaves it as it is.
  widget->SetSize(referenceResolution * std::max(needed_height / referenceResolution.y, 1.0f));
}

void CameraAdjust::OnStart() {
  const float ratio = ScreenTallness() / (height / width);
  if (Camera* camera = object().Get<Camera>()) {
    (camera->orthographic ? camera->half_height : camera->field_of_view) = startFOV * ratio;
  }
  // The larger of the ratio and its inverse is at least 1, so the background never shrinks.
  if (IsSetBg && BgTrans) BgTrans->SetLocalScale(BgTrans->LocalScale() * std::max(ratio, 1 / ratio));
}

void CameraFollow::Follow() {
  constexpr float kHeight = 100;
  if (Player) object().SetPosition(Flat(Player->Position()) + kUp * kHeight);
}

void FollowObject::OnStart() {
  if (!m_Target) return;
  Bounds bounds;
  if (const View* view = m_Target->Get<View>()) bounds.Include(view->WorldBounds());
  for (const Object* child : m_Target->Children()) {
    if (const View* view = child->Get<View>()) bounds.Include(view->WorldBounds());
  }
  // Measured once, so children that move later do not shift the centre.
  if (!bounds.IsEmpty()) m_DifCenter_ = bounds.Center() - m_Target->Position();
}

void FollowObject::OnFrame() {
  if (!m_Target) return;
  const glm::bvec3 follows(m_TranslateXPosition, m_TranslateYPosition, m_TranslateZPosition);
  if (glm::any(follows))
    object().SetPosition(glm::mix(object().Position(), m_Target->Position() + m_DifCenter_, follows));
}

}  // namespace world
