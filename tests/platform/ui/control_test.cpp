/*
 * Plays a finger and a keyboard against the canvas controls and checks the events, values and live
 * names that come out. The tests share the fixture's canvas, engine and click counter. Its touch
 * helpers run frames after each touch, so a check that follows sees the touch handled. Game time
 * stands still, so animations here must run without it.
 */
#include <gmock/gmock.h>

#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

TEST_F(UiTest, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  Button& button = CountingButton(ui, "Go");
  const Vec2 on = MiddleOf(button);
  const Vec2 off(20, 20);
  Drag(on, off);
  Drag(off, on);
  // Finger 0 holds the button while finger 1 taps it. The second finger must not click, and the
  // cancel must drop the hold without a click.
  Finger(kBegan, on);
  EXPECT_TRUE(button.IsHeld());
  Finger(kBegan, on, 1);
  Finger(kEnded, on, 1);
  Finger(kCancelled, on);
  EXPECT_FALSE(button.IsHeld());
  EXPECT_EQ(clicks, 0);
  Drag(on, on + Vec2(25, 0));
  EXPECT_EQ(clicks, 1) << "a wandering tap counts";
}

TEST_F(UiTest, ControlsOutOfPlayStillStopTouchesUnlessTheirGroupLetsThemThrough) {
  Button& button = CountingButton(ui, "Go");
  Group& group = ui.Add<Group>();
  const std::function<void(bool)> switches[] = {
      [&](bool on) { button.SetEnabled(on); }, [&](bool on) { button.SetInteractable(on); },
      [&](bool on) { group.interactable = on; }, [&](bool on) { group.blocks_pointer = on; }};
  // In the first three rounds the group still blocks the pointer, so the dead button swallows the
  // tap. In the last one blocks_pointer is false and the tap passes through.
  for (const auto& set : switches) {
    set(false);
    Tap(button);
    EXPECT_EQ(IsPointerOverUi(), group.blocks_pointer);
    EXPECT_THAT(LiveNames(), ElementsAre());
    set(true);
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(LiveNames(), ElementsAre("Go"));
}

TEST_F(UiTest, PointerIsOverUiInTheFrameItsClickDestroysTheButton) {
  Button& button = CountingButton(ui, "Go");
  button.clicked.Subscribe(button, [&] { button.object().DestroyNow(); });
  Finger(kBegan, {20, 20}, 1);
  Tap(button);
  EXPECT_TRUE(IsPointerOverUi(0));
  EXPECT_FALSE(IsPointerOverUi(1));
  engine.Frames();
  EXPECT_FALSE(IsPointerOverUi(0));
}

TEST_F(UiTest, PanelCoversWhatIsBehindFitsTheScreenAndCloses) {
  Service<Screen>().Resize(960, 540);
  Button& behind = CountingButton(ui, "Behind", theme::Corner(anchor::kTopLeft));
  // At half a pixel to the unit, 1500 units are 750 pixels, more than the screen's 540, so the
  // panel must shrink to keep Close in reach.
  const theme::Panel panel = theme::AddPanel(ui, "Panel", "Title", {900, 1500});
  EXPECT_THAT(VisibleTexts(), ElementsAre());

  panel.popup.Show();
  engine.Wait(0.5f);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Title"));
  EXPECT_THAT(LiveNames(), ElementsAre("Close"));
  EXPECT_FALSE(UncoveredPoint("Behind"));
  EXPECT_LT(WidgetOf(*panel.close).ScreenRect().max.y, 540);
  Tap(behind);
  EXPECT_EQ(clicks, 0);

  Tap(UncoveredPoint("Close").value());
  EXPECT_FALSE(panel.popup.IsShown());
  // The earlier hide is still under way here, and its end must not switch off a panel that has
  // been shown again.
  panel.popup.Show();
  engine.Wait(0.5f);
  EXPECT_TRUE(panel.popup.IsShown()) << "showing turns a hide round";
  panel.popup.Hide();
  engine.Wait(0.5f);
  EXPECT_FALSE(panel.root.IsActive());
}

TEST_F(UiTest, GroupedTogglesTellClicksFromChanges) {
  Object& row = AddRow(ui, "Row", Place::Fill(), 20);
  row.Add<ToggleGroup>();
  std::vector<std::string> log;
  const auto add = [&](std::string name) -> Toggle& {
    Toggle& toggle = theme::Choice(row, name, theme::kMedium, {}, name);
    toggle.changed.Subscribe(toggle, [&log, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
    toggle.clicked.Subscribe(toggle, [&log, name](bool) { log.push_back(name + " clicked"); });
    return toggle;
  };
  Toggle& a = add("a");
  Toggle& b = add("b");
  engine.Frames();
  // Setting a from code logs a change but no click. The first tap turns a off before b on, then
  // logs the click. The second finds b already on, so it logs a click alone.
  a.SetOn(true);
  Tap(b);
  Tap(b);
  EXPECT_THAT(log, ElementsAre("a on", "a off", "b on", "b clicked", "b clicked"));
}

TEST_F(UiTest, SliderFollowsTheFingerWithinItsRange) {
  Slider& slider = theme::AddSlider(ui, "Slider", Place::Sized(500, 100));
  slider.SetRange(-10, 10);
  // The widget is 250 pixels wide, yet 50 pixels give 5, a quarter of the range of 20, so the
  // travel is only 200 pixels.
  Tap(MiddleOf(slider) + Vec2(50, 0));
  EXPECT_NEAR(slider.Value(), 5, 0.01f);
  Drag(MiddleOf(slider), {0, 0});
  EXPECT_EQ(slider.Value(), -10);
}

TEST_F(UiTest, FieldTakesTextOnlyWhileEditing) {
  TextField& field = theme::Field(ui, "Field", Place::Sized(600, 120), "Say something");
  field.max_length = 4;
  std::vector<std::string> log;
  field.edit_ended.Subscribe(field, [&](std::string text) { log.push_back("ended " + text); });
  field.submitted.Subscribe(field, [&](std::string text) { log.push_back("sent " + text); });
  Service<Input>().FeedText("lost");
  Tap(field);
  // Five characters against a limit of 4 leave é恐龙恐, and the backspace leaves é恐龙. The limit
  // counts characters, not bytes.
  Service<Input>().FeedText("é恐龙恐龙");
  Press(Key::kBackspace);
  Press(Key::kEnter);
  Tap(field);
  Tap({10, 10});
  EXPECT_THAT(log, ElementsAre("ended é恐龙", "sent é恐龙", "ended é恐龙"));
  EXPECT_THAT(VisibleTexts(), ElementsAre("é恐龙"));
}

TEST_F(UiTest, DraggingAButtonInAScrollViewScrollsAndGlides) {
  ScrollView& view = AddScrollView(ui, "View", Place::Sized(600, 600));
  view.Content().SetHeight(3000);
  Button& button =
      CountingButton(view.Content().object(), "Go", Place::At(anchor::kTop, {0, -400}, Vec2(150)));
  Drag(MiddleOf(button), MiddleOf(button) + Vec2(0, 100));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.IsHeld());
  const float released_at = view.Offset();
  EXPECT_GE(released_at, 200);
  engine.Wait(3);
  EXPECT_GT(view.Offset(), released_at + 200);
  EXPECT_THAT(LiveNames(), ElementsAre()) << "clipped away";

  // The wheel takes the view back towards the top, so that the downward drag can pull it past the
  // end. It must then spring back to exactly 0.
  Service<Input>().FeedWheel(100);
  engine.Frames();
  Drag(MiddleOf(view), MiddleOf(view) - Vec2(0, 100));
  EXPECT_LT(view.Offset(), 0);
  engine.Wait(1);
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_EQ(view.NormalizedPosition(), 1);
}

TEST_F(UiTest, StickFeedsInputAndShowsTheKeyboard) {
  Stick& stick = theme::AddStick(ui, "Stick", Place::Sized(340, 340));
  Input& input = Service<Input>();
  Finger(kBegan, MiddleOf(stick));
  Finger(kMoved, MiddleOf(stick) + Vec2(0, 300));
  EXPECT_LT(glm::distance(input.Stick(), Vec2(0, 1)), 0.01f);
  // The finger is still down, so without a reset the last push would stay in the input after the
  // stick has gone.
  stick.object().SetActive(false);
  EXPECT_EQ(input.Stick(), Vec2());

  stick.object().SetActive(true);
  input.FeedKey(Key::kA, true);
  engine.Wait(0.5f);
  EXPECT_LT(stick.knob->AnchoredPosition().x, -90);
}

TEST_F(UiTest, ToastReplacesTheOneBeforeAndLeavesByItself) {
  theme::Toast("First");
  theme::Toast("Second", Icon("star"));
  engine.Wait(1);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Second"));
  EXPECT_FALSE(IsCoveredByUi(UncoveredPoint("Card").value()));
  engine.Wait(3);
  EXPECT_FALSE(FindObject("Toast"));
}

}  // namespace
}  // namespace platform
