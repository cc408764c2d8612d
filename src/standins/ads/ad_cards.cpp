#include "standins/ads/ad_cards.h"

#include "platform/ui/theme.h"

namespace standins {

using namespace platform;

namespace {

constexpr int kStripOrder = 8500;
// Higher than the strips' order, so that a full-screen card lies over them.
constexpr int kFullScreenOrder = 9500;
constexpr Color kGround = Rgb(0xDCE9F2);
constexpr Color kText = Rgb(0x64798A);
constexpr Vec2 kExpandedPixels{0, 260};

Object& NewKeptCanvas(std::string name, int order) {
  Object& canvas = NewCanvas(std::move(name), order);
  canvas.KeepAcrossScenes();
  return canvas;
}

Button& MakeButton(Object& object) {
  Button& button = object.Add<Button>();
  button.squashes = false;
  return button;
}

}  // namespace

Object& NewAdStrip(std::string name, AdPosition position, Vec2 pixels) {
  Object& canvas = NewKeptCanvas(std::move(name), kStripOrder);
  // Sizes are given in pixels, so the canvas must not scale them with the screen.
  canvas.Get<Canvas>()->scaling = Canvas::Scaling::kConstant;
  const bool on_top = position == AdPosition::kTop;
  const Place across = on_top ? Place::Top(pixels.y) : Place::Bottom(pixels.y);
  // A width of 0, as in {0, 260}, gives a bar along the whole edge with square corners; {320, 100}
  // gives a card of that size with rounded ones.
  Widget& card =
      AddWidget(canvas, "AdCard",
                pixels.x > 0 ? Place::At(on_top ? anchor::kTop : anchor::kBottom, {}, pixels) : across);
  card.blocks_pointer = true;
  card.object().Add<Plate>(
      kGround,
      Plate::Style{.radius = pixels.x > 0 ? 18.0f : 0.0f, .outline = 2, .outline_color = Rgb(0xB4C8D8)});
  theme::Text(card.object(), "Text", Place::Fill({20, 6}), Term("Ad_Placeholder"), 22).color = kText;
  return canvas;
}

Button& NewFullScreenCard(FullScreenAd::Kind kind) {
  Object& canvas = NewKeptCanvas("FullScreenAd", kFullScreenOrder);
  Picture& ground = theme::Illustration(canvas, "CloseAd", Place::Fill(), {});
  ground.color = kGround;
  Object& card = theme::Card(ground.object(), "AdCard", Place::Sized(800, 800), kWhite).object();
  card.Get<Plate>()->style.outline_color = Rgb(0xB4C8D8);
  // Lets a tap on the card through to the ground behind it, which holds the only button.
  card.Get<Widget>()->blocks_pointer = false;

  const Sprite icon = Icon(kind == FullScreenAd::Kind::kRewarded ? "gift" : "video_ad");
  theme::Illustration(card, "Icon", Place::Sized(300, 300, {0, 190}), icon);
  theme::Text(card, "Title", Place::Sized(720, 110, {0, -40}), Term("Ad_Placeholder"), theme::kTitleText)
      .color = kText;
  theme::Illustration(card, "Hand", Place::Sized(140, 140, {0, -190}), Icon("hand_tap"));
  theme::Text(card, "Hint", Place::Sized(720, 80, {0, -310}), Term("Ad_TapToClose")).color = kText;
  return MakeButton(ground.object());
}

Button& NewExpandedBanner(AdPosition position) {
  // The card is looked up as "AdCard" before the last line renames it.
  Object& card = *NewAdStrip("ExpandedBanner", position, kExpandedPixels).Child("AdCard");
  // Points to the edge at which the banner sits, the way it folds.
  const Sprite arrow = Icon(position == AdPosition::kTop ? "arrow_up" : "arrow_down");
  theme::Illustration(card, "Arrow", Place::At(anchor::kTopRight, Vec2(-12), Vec2(52)), arrow);
  return MakeButton(card.SetName("CollapseAd"));
}

}  // namespace standins
