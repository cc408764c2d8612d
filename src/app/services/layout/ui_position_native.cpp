/*
 * Places one container from the safe area and the scale that OnStart reads, which a later SetUGUI
 * call uses again as stored.
 */
#include "app/services/layout/ui_position_native.h"

#include "platform/device/screen.h"
#include "platform/scene/engine.h"

namespace app {

using namespace platform;

void UIPositionNative::OnStart() {
  SafeArea = Service<Screen>().SafeArea();
  // SetUGUI divides pixels by this scale, so it is worked out first; both handles must be set by
  // then.
  rectScale = RectCavas->object().LocalScale().x * UIScaler->ScaleFactor();
  SetUGUI();
}

float UIPositionNative::PositionAcross() const {
  const Vec2 anchors(ContainerUGUI->anchor_min.x, ContainerUGUI->anchor_max.x);
  // At the left edge an Offset.x of 700 with a UIWidth of 1280 gives 60.
  if (anchors == Vec2(0, 0)) return Offset.x - UIWidth / 2;
  if (anchors == Vec2(0, 1) || anchors.x == 0.5f) return Offset.x;
  return anchors.x == 1 ? Offset.x + UIWidth / 2 : 0;
}

void UIPositionNative::SetUGUI() {
  if (!ContainerUGUI) return;
  Widget& container = *ContainerUGUI;
  const float top = (Service<Screen>().Size().y - SafeArea.max.y) / rectScale;
  const Vec2 anchors(container.anchor_min.y, container.anchor_max.y);

  if (anchors == Vec2(0, 1)) {
    container.SetOffsets({container.OffsetMin().x, 0}, {container.OffsetMax().x, -top - Offset.y});
  } else {
    container.SetAnchoredPosition({PositionAcross(), anchors == Vec2(0, 0) ? Offset.y : Offset.y - top});
  }
}

}  // namespace app
