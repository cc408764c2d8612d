#include "platform/scene/engine.h"
#include "platform/ui/theme.h"

namespace platform::theme {
namespace {

constexpr int kToastOrder = 10000;
constexpr float kSeconds = 2.8f;
constexpr float kWidestText = 760;
constexpr float kIconSide = 96;
constexpr float kPadding = 40;
constexpr Vec2 kAnchor{0.5f, 0.2f};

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
}

}  // namespace platform::theme
