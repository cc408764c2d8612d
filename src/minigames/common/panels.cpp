/*
 * Builds the shared panels out of the same few pieces: a framed panel, an emblem with turning
 * rays, and a row of captioned buttons at the bottom. Each public function puts these together on
 * the canvas and returns references to the parts that a game wires up or fills in. Nothing here
 * reacts to a click or shows a panel. The endless tweens are unscaled, so the emblems and the play
 * button keep moving while the game is paused.
 */
#include "minigames/common/panels.h"

#include "minigames/common/confetti.h"
#include "platform/animation/tween.h"

namespace minigames {

using namespace platform;

namespace {

constexpr float kPanelWidth = 860;
constexpr float kButtonRowHeight = 270;
constexpr float kRoomForRibbonAndBanner = 205;

theme::Panel AddGamePanel(Object& canvas, std::string name, Wording title, float height, Color ribbon) {
  // The panel cannot be closed by itself, so the player has to pick one of its buttons.
  const theme::Panel panel = theme::AddPanel(canvas, std::move(name), std::move(title), {kPanelWidth, height},
                                             {.ribbon = ribbon, .closable = false});
  panel.popup.margin.y = kRoomForRibbonAndBanner;
  return panel;
}

// Grows by 8% in 0.55 seconds and shrinks back in as many, without end.
void Throb(Object& object) {
  TweenScale(object, Vec3(1.08f), 0.55f)
      .Easing(Ease::kInOutSine)
      .Loops(Tween::kForever, Tween::Loop::kBackAndForth)
      .Unscaled();
}

Picture& AddEmblem(Object& body, Sprite sprite, float size) {
  Object& emblem = AddWidget(body, "Emblem", Place::At(anchor::kTop, {0, -10}, Vec2(size))).object();
  // The negative margin lets the rays stick out of the emblem: at size 340 they reach 68 units
  // past each edge. They are added before the picture so that they lie behind it.
  Object& rays =
      theme::Illustration(emblem, "Rays", Place::Fill(-0.2f * size), "minigames/rays.svg").object();
  // One loop is a full turn in 24 seconds, so it starts over without a jump.
  TweenSpin(rays, kForward, -360, 24).Easing(Ease::kLinear).Loops(Tween::kForever).Unscaled();
  Picture& picture = theme::Illustration(emblem, "Picture", Place::Fill(0.04f * size), std::move(sprite));
  // The throb is on the picture alone; on the emblem it would scale the rays as well.
  Throb(picture.object());
  return picture;
}

Object& AddButtonRow(Object& body) {
  Object& row = AddRow(body, "Buttons", Place::Bottom(kButtonRowHeight), 50);
  row.Get<Layout>()->gravity = anchor::kTop;
  return row;
}

Button& AddChoice(Object& row, std::string name, std::string_view icon, Color color, const char* caption) {
  return theme::IconButton(row, std::move(name), theme::kLarge, Icon(icon), color, caption);
}

Label& AddTally(Object& parent, std::string name, Vec2 position, Vec2 size, Sprite icon) {
  return theme::Counter(parent, std::move(name), Place::At(anchor::kTop, position, size), std::move(icon));
}

}  // namespace

Question AddExitQuestion(Object& canvas) {
  const theme::Panel panel = AddGamePanel(canvas, "ExitQuestion", "Stop playing?", 820, palette::kOrange);
  AddEmblem(panel.body, Icon("exit"), 340);
  Object& row = AddButtonRow(panel.body);
  // The braces evaluate in order, which puts "Yes" before "No" in the row.
  return {panel.root, AddChoice(row, "Yes", "home", palette::kRed, "Yes"),
          AddChoice(row, "No", "play", palette::kGreen, "No")};
}

Question AddContinueOffer(Object& canvas) {
  const theme::Panel panel = AddGamePanel(canvas, "ContinueOffer", "Keep going?", 820, palette::kPurple);
  AddEmblem(panel.body, Icon("heart"), 340);
  Object& row = AddButtonRow(panel.body);
  // Made ahead of the return so that it comes first in the row, although Question lists the
  // refusal last. The green button thus ends the row, as in the other panels.
  Button& decline = AddChoice(row, "Decline", "no", palette::kRed, "No");
  return {panel.root, AddChoice(row, "WatchAd", "video_ad", palette::kGreen, "Watch ad"), decline};
}

PausePanel AddPausePanel(Object& canvas) {
  const theme::Panel panel = AddGamePanel(canvas, "Paused", "Paused", 820, palette::kBlue);
  AddEmblem(panel.body, Icon("sleep"), 340);
  Object& row = AddButtonRow(panel.body);
  // Leave and restart are made first for the same reason: the row follows the order of creation,
  // not that of the PausePanel's members.
  Button& leave = AddChoice(row, "Leave", "home", palette::kOrange, "Leave");
  Button& restart = AddChoice(row, "Restart", "restart", palette::kBlue, "Again");
  return {panel.root, AddChoice(row, "Resume", "play", palette::kGreen, "Play"), restart, leave};
}

ResultPanel AddResultPanel(Object& canvas, Sprite score_icon) {
  const theme::Panel panel = AddGamePanel(canvas, "Result", "Well played!", 1200, palette::kPink);
  Picture& picture = AddEmblem(panel.body, Icon("trophy"), 400);
  // Heights from the top of the body: the emblem takes 10 to 410, the score 440 to 590 and the two
  // smaller tallies 620 to 730. A change to one has to move those below it.
  Label& score = AddTally(panel.body, "FinalScore", {0, -440}, {520, 150}, std::move(score_icon));
  Object& others = AddRow(panel.body, "Tallies", Place::Top(110, 620), 50);
  Label& coins = AddTally(others, "FinalCoins", {}, {320, 104}, Icon("coin"));
  Label& best = AddTally(others, "FinalBest", {}, {320, 104}, Icon("crown"));
  Object& row = AddButtonRow(panel.body);
  Button& leave = AddChoice(row, "Leave", "home", palette::kOrange, "Leave");
  Button& again = AddChoice(row, "Again", "restart", palette::kGreen, "Again");
  // Added last and to the root, not the body, so that it lies over the whole panel.
  AddWidget<Confetti>(panel.root, "Confetti");
  return {panel.root, panel.title, picture, score, coins, best, row, again, leave};
}

Button& AddPlayButton(Object& parent, const Place& place) {
  Button& play = theme::IconButton(parent, "Play", place, Icon("play"), palette::kGreen);
  Throb(play.object());
  return play;
}

}  // namespace minigames
