/*
 * Gives UI tests a running engine, an empty canvas and helpers that act as a finger or a keyboard.
 * Each helper feeds the input service and then runs frames, so its effect can be checked at once.
 * A test also fails if the engine has counted an error by the time it ends.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/ui/inspect.h"
#include "platform/ui/theme.h"
#include "support/test_engine.h"

namespace platform {

// A canvas on a screen of 540 by 960, so that a unit is half a pixel. The game is paused throughout.
class UiTest : public testing::Test {
 protected:
  UiTest() { Time::SetScale(0); }
  ~UiTest() override { EXPECT_EQ(engine.Errors(), 0); }

  void Finger(TouchPhase phase, Vec2 point, int finger = 0) {
    Service<Input>().FeedTouch(finger, phase, point);
    engine.Frames();
  }
  void Tap(Vec2 point) {
    Finger(TouchPhase::kBegan, point);
    Finger(TouchPhase::kEnded, point);
  }
  void Tap(const Component& target) { Tap(MiddleOf(target)); }
  void Drag(Vec2 from, Vec2 to) {
    Finger(TouchPhase::kBegan, from);
    for (int step = 1; step <= 5; ++step) Finger(TouchPhase::kMoved, Lerp(from, to, step / 5.0f));
    Finger(TouchPhase::kEnded, to);
  }
  void Press(Key key) {
    // Down and up arrive before a frame runs, so a key struck and released between two frames must
    // still count.
    Service<Input>().FeedKey(key, true);
    Service<Input>().FeedKey(key, false);
    engine.Frames(3);
  }

  static Vec2 MiddleOf(const Component& target) { return WidgetOf(target).ScreenRect().Center(); }
  static std::vector<std::string> LiveNames() {
    std::vector<std::string> names;
    for (const LiveControl& control : LiveControls()) names.push_back(control.name);
    return names;
  }
  Button& CountingButton(Object& parent, std::string name, const Place& place = theme::kMedium) {
    Button& button = theme::IconButton(parent, std::move(name), place, Icon("play"));
    button.clicked.Subscribe(button, [this] { ++clicks; });
    return button;
  }

  // Members are built in this order, and the canvas is made in the engine's world, so the engine
  // has to come first.
  testing_support::TestEngine engine;
  Object& ui = NewCanvas();
  int clicks = 0;
};

}  // namespace platform
