/*
 * Checks where layout components put their widgets around the notch, the banner and a turned
 * screen. The fixture sets the screen and its insets before a component is added; most tests then
 * run frames so that the components start, change the screen or the banner height, and compare the
 * outcome with positions worked out from the insets.
 */
#include <gtest/gtest.h>

#include "app/services/layout/ui_collapsible_control.h"
#include "app/services/layout/ui_position.h"
#include "app/services/layout/ui_position_native.h"
#include "app/services/layout/ui_resolution.h"
#include "app/services/layout/ui_screen_orientation.h"
#include "app/services/player_prefs_key.h"
#include "platform/device/screen.h"
#include "platform/ui/theme.h"
#include "support/test_engine.h"

namespace app {
namespace {

using namespace platform;

// A notched phone, on which a canvas unit is a pixel.
class LayoutTest : public testing::Test {
 protected:
  LayoutTest() {
    Service<Screen>().Resize(1080, 2400);
    // The pairs are left and bottom, then right and top: 40 below, 100 above.
    Service<Screen>().SetInsets({0, 40}, {0, 100});
    PlayerPrefsKey::FollowSafeArea();
  }

  void TurnToLandscape() {
    Service<Screen>().Resize(2400, 1080);
    Service<Screen>().SetInsets({100, 0}, {40, 0});
    engine.Frames();
  }

  Widget& Placed(const Place& place, bool minds_banner) {
    UIPosition& position = AddWidget<UIPosition>(canvas, "Box", place);
    position.ContainerUGUI = WidgetOf(position);
    position.Offset = {5, 7};
    position.IsBannerAdapt = minds_banner;
    return *position.ContainerUGUI;
  }

  testing_support::TestEngine engine;
  Object& canvas = NewCanvas();
};

void ExpectAt(const Widget& widget, Rect expected) {
  const Rect rect = widget.ScreenRect();
  EXPECT_LT(glm::distance(rect.min, expected.min) + glm::distance(rect.max, expected.max), 0.01f)
      << rect.min.x << "," << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
}

TEST_F(LayoutTest, ContainersFollowTheBannerAndTheTurnOfTheScreen) {
  Widget& top = Placed(Place::At(anchor::kTopRight, {}, {10, 10}), true);
  Widget& bottom = Placed(Place::At(anchor::kBottomLeft, {}, {10, 10}), true);
  Widget& stretched = Placed(Place::Fill(), false);
  Widget& safe = *AddSafeArea(canvas).Get<Widget>();
  engine.Frames(2);
  PlayerPrefsKey::UpdateBannerHeight(150);
  // The later 0 does not take back the 150: the top box still lies at 7 − 100 − 150 = −243.
  PlayerPrefsKey::UpdateBannerHeight(0);
  EXPECT_EQ(top.AnchoredPosition(), Vec2(5, 7 - 100 - 150));
  EXPECT_EQ(bottom.AnchoredPosition(), Vec2(5, 7));
  // The top edge is 2400 − 100 − 7 = 2293 and the bottom one 40; the offset's 5 is not applied
  // sideways.
  ExpectAt(stretched, {{0, 40}, {1080, 2293}});
  ExpectAt(safe, {{0, 190}, {1080, 2300}});

  TurnToLandscape();
  // The insets are now 100 on the left and 40 on the right, so x moves while y keeps just its
  // offset of 7, without the banner. The safe area still leaves 150 for the banner at the bottom.
  EXPECT_EQ(top.AnchoredPosition(), Vec2(5 - 40, 7));
  EXPECT_EQ(bottom.AnchoredPosition(), Vec2(105, 7));
  ExpectAt(safe, {{100, 150}, {2360, 1080}});
}

TEST_F(LayoutTest, ANativeLayoutKeepsItsWidthBelowTheNotch) {
  auto& position = AddWidget<UIPositionNative>(canvas, "Box", Place::At(anchor::kTopRight, {}, {10, 10}));
  position.ContainerUGUI = WidgetOf(position);
  position.RectCavas = canvas.Get<Widget>();
  position.UIScaler = canvas.Get<Canvas>();
  engine.Frames();
  EXPECT_EQ(position.ContainerUGUI->AnchoredPosition(), Vec2(640, -100));
}

TEST_F(LayoutTest, ACanvasMatchesTheWidthFromARatioOfOneAndAHalf) {
  auto& resolution = canvas.Add<UIResolution>();
  // 1499 / 1000 is just under 1.5 and gives 1, the height; 1500 / 1000 gives 0, the width.
  for (const auto& [height, match] : {std::pair{1499, 1}, {1500, 0}}) {
    Service<Screen>().Resize(1000, height);
    resolution.SetCanvasResolution();
    EXPECT_EQ(canvas.Get<Canvas>()->match, match);
  }
}

TEST_F(LayoutTest, TurningAdaptsTheSceneAndTheTipShowsOnce) {
  auto& orientation = canvas.Add<UIScreenOrientation>();
  orientation.Tips = NewObject("Tip").SetActive(false);
  orientation.CameraSet = NewObject("Camera").Add<Camera>();
  orientation.TouchButtons[1] = AddWidget(canvas, "Jump", Place::Sized(100, 100));
  engine.Frames();
  EXPECT_TRUE(orientation.Tips->IsActive());

  TurnToLandscape();
  EXPECT_EQ(orientation.CameraSet->field_of_view, 40);
  ExpectAt(*orientation.TouchButtons[1], Rect::Around({2400 - 810, 162}, {100, 100}));
  Service<Screen>().Resize(1080, 2400);
  // A second component with the same tip plays the next scene's part: the tip has been shown, so
  // it must be off.
  canvas.Add<UIScreenOrientation>().Tips = orientation.Tips;
  engine.Frames();
  EXPECT_EQ(orientation.CameraSet->field_of_view, 60);
  EXPECT_FALSE(orientation.Tips->IsActive());
}

TEST_F(LayoutTest, ASceneWithoutATipLeavesItToTheNext) {
  // Running without a tip must not count as having shown it, or the second component would keep
  // its own hidden.
  canvas.Add<UIScreenOrientation>();
  engine.Frames();
  auto& orientation = canvas.Add<UIScreenOrientation>();
  orientation.Tips = NewObject("Tip").SetActive(false);
  engine.Frames();
  EXPECT_TRUE(orientation.Tips->IsActive());
}

TEST_F(LayoutTest, ControlsUnderACollapsibleBannerReturnOnlyOnceTheyHaveFadedIn) {
  Button& button = theme::IconButton(canvas, "Go", theme::kMedium, {});
  auto& control = canvas.Add<UICollapsibleControl>();
  // The null entry has to be skipped.
  control.UIControlList = {nullptr, button.object()};
  control.OnBannerStateChanged(true);
  // The fade starts from nothing: half a second gives an alpha near 0.5, and the button stays
  // unusable until the fade ends, within the 1.1 seconds waited in all.
  control.OnBannerStateChanged(false);
  engine.Wait(0.5f);
  EXPECT_FALSE(button.IsUsable());
  EXPECT_NEAR(button.object().Get<Group>()->alpha, 0.5f, 0.05f);
  engine.Wait(0.6f);
  EXPECT_TRUE(button.IsUsable());
}

}  // namespace
}  // namespace app
