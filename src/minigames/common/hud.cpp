/*
 * Builds the row of widgets along the top of a game, and the small effects that go with it. AddHud
 * makes the exit button and the counters and returns references to them in a Hud, which AddHudBar
 * needs for its root. Two private components watch their widget after each frame, one a counter's
 * text and the other a bar's fill, so a game just sets the values. The tweens here run unscaled
 * and so go on while the game is paused.
 */
#include "minigames/common/hud.h"

#include "app/services/layout/ui_position.h"
#include "platform/animation/tween.h"
#include "platform/core.h"

namespace minigames {

using namespace platform;

namespace {

constexpr float kExitSize = 132;
constexpr float kBarHeight = 68;

// Makes a counter hop whenever its text changes.
class CounterHop : public Component {
 public:
  explicit CounterHop(Label& label) : label_(label) {}

 private:
  void OnAfterFrame() override {
    const std::string text = label_->Text();
    if (text == shown_) return;
    // The exchange comes first, so the new text is noted even when a running tween rules out
    // another hop. The first text replaces an empty one and makes no hop.
    if (!std::exchange(shown_, text).empty() && !IsTweening(object())) {
      TweenScale(object(), Vec3(1.16f), 0.1f).Loops(2, Tween::Loop::kBackAndForth).Unscaled();
    }
  }

  Handle<Label> label_;
  std::string shown_;
};

// Colours a bar by how much is left.
class BarAlarm : public Component {
  static constexpr float kLow = 0.26f, kHalf = 0.5f;

  void OnAfterFrame() override {
    Plate& bar = *object().Get<Plate>();
    // Two blends in a row: red turns to yellow from 0.26 to 0.34, and yellow to green from 0.5 to
    // 0.58. A fill of 0.3 is halfway between red and yellow.
    bar.color = Lerp(Lerp(palette::kRed, palette::kYellow, SmoothStep(kLow, kLow + 0.08f, bar.fill)),
                     palette::kGreen, SmoothStep(kHalf, kHalf + 0.08f, bar.fill));
    // The icon swells to at most 1.12 and back. From a fill of 0.26 up the throb is 0, which also
    // returns the icon to its normal size.
    const float throb = bar.fill < kLow ? 0.12f * std::abs(std::sin(7 * Time::Now())) : 0;
    if (Object* icon = object().Parent()->Child("Icon")) icon->SetLocalScale(1 + throb);
  }
};

Label* AddCounter(Object& row, std::string name, const Sprite& icon) {
  if (!icon) return nullptr;
  Label& label = theme::Counter(row, std::move(name), Place::Sized(262, 92), icon);
  // The hop sits on the label's parent, so the icon moves along with the number.
  label.object().Parent()->Add<CounterHop>(label);
  return &label;
}

}  // namespace

Hud AddHud(Object& canvas, const HudOptions& options) {
  using enum app::UIPosition::AdaptAnchor;
  Object& root = app::AddSafeArea(canvas, options.banner == anchor::kTop ? Upper : Lower).SetName("Hud");
  Button& exit = theme::IconButton(root, "Exit", Place::At(anchor::kTopLeft, {28, -24}, Vec2(kExitSize)),
                                   options.exit_icon);
  Object& row = AddRow(root, "Counters", Place::Top(kExitSize, 24, 28), 30);
  row.Get<Layout>()->gravity = anchor::kRight;
  // Braces evaluate from left to right, so the counters join the row in this order. One without an
  // icon comes back null.
  return {root, exit, AddCounter(row, "Score", options.score_icon),
          AddCounter(row, "Coins", options.coin_icon), AddCounter(row, "Best", options.best_icon)};
}

Plate& AddHudBar(const Hud& hud, std::string name, Sprite icon) {
  const Place place = Place::At(anchor::kTop, {20, -Hud::kHeight}, {760, kBarHeight});
  Plate& bar = theme::ProgressBar(hud.root, std::move(name), place, palette::kGreen, std::move(icon));
  bar.object().Add<BarAlarm>();
  return bar;
}

Label& AddBarText(Plate& bar, std::string name) {
  return theme::Headline(*bar.object().Parent(), std::move(name), Place::Fill({60, 0}), {}, 46);
}

void ShowNumber(Label* label, int number) {
  if (label) label->SetText(std::to_string(number));
}

void FloatText(Object& canvas, Vec2 screen_point, std::string text, Color color) {
  constexpr float kSeconds = 0.9f;
  Label& label = theme::Headline(canvas, "Floating", Place::Sized(700, 150), std::move(text), 100);
  label.color = color;
  WidgetOf(label).SetScreenPosition(screen_point);
  Object& words = label.object().SetLocalScale(0.3f);
  words.SetSiblingIndex(0);
  Group& group = words.Add<Group>();
  TweenScale(words, Vec3(1), 0.25f).Easing(Ease::kOutBack).Unscaled();
  TweenLocalPosition(words, words.LocalPosition() + 170.0f * kUp, kSeconds).Unscaled();
  // The value falls evenly from 3 and is clamped to 1, so the words stay opaque for 0.6 seconds
  // and fade during the last 0.3.
  TweenValue(words, 3, 0, kSeconds, [&group](float alpha) { group.alpha = Clamp01(alpha); })
      .Easing(Ease::kLinear)
      .Unscaled()
      .OnComplete(words, [&words] { words.Destroy(); });
}

void FlyToCounter(Label& counter, Vec2 screen_point, int count) {
  constexpr int kMostIcons = 8;
  constexpr float kSeconds = 0.55f, kStagger = 0.07f;
  Object& badge = *counter.object().Parent()->Child("Icon");
  // The eighth icon starts after 0.49 seconds and lands after 1.04. A count of 0 or less sends
  // none.
  for (int i = 0; i < std::min(count, kMostIcons); ++i) {
    Picture& icon =
        theme::Illustration(badge, "Flying", Place::Sized(110, 110), badge.Get<Picture>()->sprite);
    WidgetOf(icon).SetScreenPosition(screen_point);
    Object& flier = icon.object().SetLocalScale(0);
    TweenScale(flier, Vec3(1), 0.15f).Delay(i * kStagger).Unscaled();
    // The flier is a child of the badge, so local position zero is the counter's icon. It waits
    // out its delay at scale 0, unseen.
    TweenLocalPosition(flier, {}, kSeconds)
        .Delay(i * kStagger)
        .Easing(Ease::kInQuad)
        .Unscaled()
        .OnComplete(flier, [&flier] { flier.Destroy(); });
  }
}

}  // namespace minigames
