#include "platform/device/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/inspect.h"
#include "platform/ui/theme.h"

namespace platform::theme {
namespace {

constexpr int kToastOrder = 10000;
constexpr float kSeconds = 2.8f;
constexpr float kWidestText = 760;
constexpr float kIconSide = 96;
constexpr float kPadding = 40;
constexpr Vec2 kAnchor{0.5f, 0.2f};
// The heights of its middle, as shares of the screen's from the bottom: the usual one, then the nearest.
constexpr float kHeights[] = {kAnchor.y, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.1f};

// Takes its popup out, and its canvas away, when its time is up.
class ToastTimer : public Component {
 public:
  explicit ToastTimer(Popup& popup) : popup_(popup) {}

  void OnFrame() override {
    seconds_left_ -= Time::RealDelta();
    if (seconds_left_ > 0) return;
    popup_->Hide();
    if (!popup_->object().IsActive()) object().Destroy();
  }

 private:
  Handle<Popup> popup_;
  float seconds_left_ = kSeconds;
};

// Keeps the notice off the buttons, which it would hide though it lets touches through: when it lies over
// one, it moves to the nearest height at which it lies over none, or else back to its usual one.
class ClearOfButtons : public Component {
 public:
  explicit ClearOfButtons(Widget& card) : card_(card) {}

  void OnFrame() override {
    const std::vector<LiveControl> controls = LiveControls();
    const Vec2 screen = Service<Screen>().Size();
    const Vec2 size = card_->Size() * object().Get<Canvas>()->ScaleFactor();
    const auto is_clear = [&](float height) {
      const Rect card = Rect::Around({screen.x * kAnchor.x, screen.y * height}, size);
      return std::ranges::none_of(
          controls, [&](const LiveControl& control) { return !control.rect.Intersection(card).IsEmpty(); });
    };
    if (is_clear(card_->anchor_min.y)) return;
    const auto free = std::ranges::find_if(kHeights, is_clear);
    card_->anchor_min.y = card_->anchor_max.y = free == std::end(kHeights) ? kAnchor.y : *free;
  }

 private:
  Handle<Widget> card_;
};

struct CurrentToast {
  Handle<Object> canvas;
};

}  // namespace

void Toast(Wording text, Sprite icon) {
  Handle<Object>& canvas = Service<CurrentToast>().canvas;
  if (canvas) canvas->DestroyNow();
  canvas = NewCanvas("Toast", kToastOrder);
  canvas->KeepAcrossScenes();

  Object& root = AddWidget(*canvas, "Notice").object();
  Widget& widget = AddWidget(root, "Card", {kAnchor, kAnchor});
  Object& card = widget.object();
  card.Add<Plate>(palette::kCocoa,
                  Plate::Style{.radius = 64, .outline = 6, .outline_color = palette::kCream, .shadow = 20});
  const float left = kPadding + (icon ? kIconSide + kGap / 2 : 0);
  if (icon)
    Illustration(card, "Icon", Place::At(anchor::kLeft, {kPadding * 0.75f, 0}, Vec2(kIconSide)), icon);
  Label& label = Text(card, "Text", Place::Fill({left, 25, kPadding, 25}), std::move(text));
  label.color = kWhite;

  const Vec2 needed = glm::max(label.PreferredSize(kWidestText), Vec2(0, kIconSide));
  widget.SetSize(needed + Vec2(left + kPadding, 50));

  Popup& popup = root.Add<Popup>();
  popup.card = widget;
  canvas->Add<ToastTimer>(popup);
  canvas->Add<ClearOfButtons>(widget);
}

}  // namespace platform::theme
