/*
 * Turns the pixel safe area and banner height held by PlayerPrefsKey into canvas units, and sets
 * the container's position or offsets from them. ForceUpdate refreshes the banner height and then
 * places, at the start and on each resize, while SetUGUI alone places with the height stored last.
 * PlaceAcross works from the side insets and PlaceUpright from those at the top and bottom, each
 * choosing its case by the container's anchors on that axis.
 */
#include "app/services/layout/ui_position.h"

#include "app/services/player_prefs_key.h"
#include "platform/device/screen.h"

namespace app {

using namespace platform;

namespace {

UIPosition& AddFillingContainer(Object& canvas) {
  Widget& container = AddWidget(canvas, "SafeArea");
  UIPosition& position = container.object().Add<UIPosition>();
  position.ContainerUGUI = container;
  position.minds_all_edges = true;
  return position;
}

}  // namespace

void UIPosition::OnStart() {
  ForceUpdate();
  Service<Screen>().resized.Subscribe(*this, [this] { ForceUpdate(); });
}

void UIPosition::OnFrame() {
  if (IsUpdate) return SetUGUI();
  // Without IsUpdate no work is left for each frame, so the component switches itself off here.
  SetEnabled(false);
}

void UIPosition::ForceUpdate() {
  UpdateBannerHeight();
  SetUGUI();
}

bool UIPosition::FindCanvas() {
  if (!RectCavas) RectCavas = object().GetInParents<Canvas>();
  return RectCavas != nullptr;
}

void UIPosition::UpdateBannerHeight() {
  if (FindCanvas()) BannerHeight = PlayerPrefsKey::Current().PixelBannerHeight / RectCavas->ScaleFactor();
}

void UIPosition::SetUGUI() {
  if (!ContainerUGUI || !FindCanvas()) return;
  const bool landscape = Service<Screen>().GetOrientation() == Orientation::kLandscape;
  // With minds_all_edges both calls run; for a stretched container each passes the other axis's
  // offsets through unchanged.
  if (landscape || minds_all_edges) PlaceAcross();
  if (!landscape || minds_all_edges) PlaceUpright();
}

void UIPosition::PlaceAcross() {
  Widget& container = *ContainerUGUI;
  const Rect safe = PlayerPrefsKey::Current().SafeArea;
  // An inset of 90 pixels at a scale factor of 1.5 is 60 canvas units.
  const float left = safe.min.x / RectCavas->ScaleFactor();
  const float right = (Service<Screen>().Size().x - safe.max.x) / RectCavas->ScaleFactor();
  const Vec2 anchors(container.anchor_min.x, container.anchor_max.x);

  if (anchors == Vec2(1, 1)) {
    container.SetAnchoredPosition({Offset.x - right, Offset.y});
  } else if (anchors == Vec2(0, 1)) {
    container.SetOffsets({left + Offset.x, container.OffsetMin().y}, {-right, container.OffsetMax().y});
  } else {
    container.SetAnchoredPosition({left + Offset.x, Offset.y});
  }
}

void UIPosition::PlaceUpright() {
  Widget& container = *ContainerUGUI;
  const Rect safe = PlayerPrefsKey::Current().SafeArea;
  float bottom = safe.min.y / RectCavas->ScaleFactor();
  float top = (Service<Screen>().Size().y - safe.max.y) / RectCavas->ScaleFactor();
  const float banner = IsBannerAdapt ? BannerHeight : 0;
  const Vec2 anchors(container.anchor_min.y, container.anchor_max.y);

  if (anchors == Vec2(0, 0)) {
    container.SetAnchoredPosition(Offset);
  } else if (anchors == Vec2(0, 1)) {
    // Both passes the two tests. With Lower, a banner of 50 and insets of 20 below and 40 above,
    // bottom becomes 70 and top stays 40.
    if (AdaptPosition != AdaptAnchor::Upper) bottom += banner;
    if (AdaptPosition != AdaptAnchor::Lower) top += banner;
    container.SetOffsets({container.OffsetMin().x, bottom}, {container.OffsetMax().x, -top - Offset.y});
  } else {
    // Other anchors count as the top: an Offset.y of 0, an inset of 40 and a banner of 50 give
    // -90.
    container.SetAnchoredPosition({Offset.x, Offset.y - top - banner});
  }
}

Object& AddSafeArea(Object& canvas, UIPosition::AdaptAnchor banner) {
  UIPosition& position = AddFillingContainer(canvas);
  position.IsBannerAdapt = true;
  position.AdaptPosition = banner;
  return position.object();
}

Object& AddSafeAreaWithoutBanner(Object& canvas) { return AddFillingContainer(canvas).object(); }

}  // namespace app
