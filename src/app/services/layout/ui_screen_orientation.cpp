#include "app/services/layout/ui_screen_orientation.h"

#include <algorithm>

#include "app/services/ads/mobile_ads_manager.h"
#include "platform/device/preferences.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"

namespace app {

using namespace platform;

namespace {

constexpr char kTipsShownKey[] = "OrientationTips";
constexpr float kPortraitFieldOfView = 60, kLandscapeFieldOfView = 40;

// From the corner to each button's middle, in hundredths of the screen's short side (of 1080 units at most).
constexpr Vec2 kLandscapeOffsets[] = {{-100, 15}, {-75, 15}, {-45, 15}, {-40, 40}};
constexpr Vec2 kPortraitOffsets[] = {{-45, 15}, {-40, 40}, {-15, 46}, {-15, 65}};

}  // namespace

bool UIScreenOrientation::CheckLandscape() {
  return Service<Screen>().GetOrientation() == Orientation::kLandscape;
}

void UIScreenOrientation::OnStart() {
  Service<Screen>().may_rotate = true;
  // A scene without a tip leaves the one showing to the scenes that have it.
  if (!Tips || Prefs().GetInt(kTipsShownKey) != 0) return;
  Prefs().SetInt(kTipsShownKey, 1);
  Tips->SetActive(true);
}

void UIScreenOrientation::OnFrame() {
  if (IsLandscape != CheckLandscape()) Turn();
  const Input& input = Service<Input>();
  if (input.KeyPressed(Key::kEscape) || input.PointerPressed()) HideTips();
}

void UIScreenOrientation::Turn() {
  IsLandscape = !IsLandscape;
  for (Canvas* canvas : UICanvas) {
    if (!canvas) continue;
    canvas->reference = IsLandscape ? ResolutionLandscape : ResolutionPortrait;
    canvas->match = IsLandscape ? 1 : 0;
  }
  if (CameraSet) CameraSet->field_of_view = IsLandscape ? kLandscapeFieldOfView : kPortraitFieldOfView;
  if (IsLandscape) HideTips();
  SetTouchButtons();
  if (MobileAdsManager* ads = MobileAdsManager::Instance) {
    ads->HideBannerAds();
    ads->HideNativeAd();
  }
}

void UIScreenOrientation::SetTouchButtons() {
  for (size_t i = 0; i < TouchButtons.size(); ++i) {
    Widget* button = TouchButtons[i];
    if (!button) continue;
    // A squarish screen has more units than usual across; the buttons keep their usual reach, as their size.
    const Vec2 canvas = button->object().GetInParents<Canvas>()->Size();
    const float reach = std::min({canvas.x, canvas.y, Canvas::kShortSide});
    const Vec2 offset = (IsLandscape ? kLandscapeOffsets : kPortraitOffsets)[i];
    button->SetPlace({anchor::kBottomRight, anchor::kBottomRight, anchor::kCenter, offset * reach / 100.0f,
                      button->Size()});
  }
}

void UIScreenOrientation::HideTips() {
  if (Tips) Tips->SetActive(false);
}

}  // namespace app
