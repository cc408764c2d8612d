#pragma once

#include "platform/ui/theme.h"

namespace minigames {

struct HudOptions {
  // The edge that the HUD leaves to the banner: anchor::kBottom or anchor::kTop.
  platform::Vec2 banner = platform::anchor::kBottom;
  platform::Sprite exit_icon = platform::Icon("home");
  // A counter without an icon is left out.
  platform::Sprite score_icon = platform::Icon("star");
  platform::Sprite coin_icon = platform::Icon("coin");
  platform::Sprite best_icon = platform::Icon("crown");
};

struct Hud {
  // What the top row takes, in canvas units.
  static constexpr float kHeight = 180;

  platform::Object& root;  // The part of the screen that no notch or banner covers; add more widgets here.
  platform::Button& exit;
  platform::Label* score;
  platform::Label* coins;
  platform::Label* best;
};

// One row along the top: the button "Exit" and the counters "Score", "Coins" and "Best", which hop when
// their number changes.
Hud AddHud(platform::Object& canvas, const HudOptions& options = {});

// A bar below the row, for time, steps or fuel. It turns red and throbs as its `fill` runs out.
platform::Plate& AddHudBar(const Hud& hud, std::string name, platform::Sprite icon);
// Writes over such a bar.
platform::Label& AddBarText(platform::Plate& bar, std::string name);

// Does nothing to a label that is not there.
void ShowNumber(platform::Label* label, int number);

// OnClick(hud.exit, game, &Game::Pause);
template <class C>
void OnClick(platform::Button& button, C& component, void (C::*handler)()) {
  button.clicked.Subscribe(component, [&component, handler] { (component.*handler)(); });
}

// Where a game keeps the counters that it writes to. One that a panel leaves out is kept as empty.
struct Counters {
  platform::Handle<platform::Label>& score;
  platform::Handle<platform::Label>& coins;
  platform::Handle<platform::Label>& best;
};

// Hands the HUD's counters to a game, and has the button "Exit" call `exit` on `component`.
template <class C>
void Wire(const Hud& hud, Counters counters, C& component, void (C::*exit)()) {
  counters.score = hud.score;
  counters.coins = hud.coins;
  counters.best = hud.best;
  OnClick(hud.exit, component, exit);
}

// Words that swell, rise from a pixel of the screen and fade, such as "+10".
void FloatText(platform::Object& canvas, platform::Vec2 screen_point, std::string text,
               platform::Color color = platform::palette::kYellow);
// Sends icons flying from a pixel of the screen into a counter of the HUD.
void FlyToCounter(platform::Label& counter, platform::Vec2 screen_point, int count = 1);

}  // namespace minigames
