/*
 * Builds ready-styled widgets below a given parent: a builder adds a widget, puts a label, picture
 * or plate on it, and returns what its caller may go on to adjust. The small builders serve the
 * larger ones, up to AddPanel, which stacks a backdrop, a card, its body and a ribbon. Later
 * children are drawn on top, so the order of the calls is the order of the layers.
 */
#include "platform/ui/theme.h"

namespace platform::theme {
namespace {

constexpr Color kDim = Rgb(0x2A1830, 0.58f);

constexpr float kRibbonHeight = 140;
constexpr float kCardRim = 16;

constexpr float kTitleSides = 40;    // Between the band's ends and its title.
constexpr float kTailOverhang = 82;  // How far a tail reaches beyond the band's end.

// Widens its band, between the two widths, as far as its title needs to stand at full size on one line.
class RibbonFit : public Component {
 public:
  RibbonFit(Label& title, float narrowest, float widest)
      : title_(title), narrowest_(narrowest), widest_(widest) {}

  void OnFrame() override {
    // Measured anew in each frame, so the band follows a title that changes. Between 630 and 836,
    // a title 700 wide asks for 700 + 2 * 40 = 780 and gets it, while one 400 wide gets 630.
    const float wanted = title_->PreferredSize().x + 2 * kTitleSides;
    WidgetOf(*this).SetWidth(std::clamp(wanted, narrowest_, widest_));
  }

 private:
  Handle<Label> title_;
  float narrowest_, widest_;
};

Label& AddRibbon(Object& card, Wording title, float narrowest, float widest, Color color) {
  const Place place{anchor::kTop, anchor::kTop, anchor::kCenter, {0, -6}, {narrowest, kRibbonHeight}};
  Object& ribbon = AddWidget(card, "Ribbon", place).object();
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 end = side < 0 ? anchor::kLeft : anchor::kRight;
    Picture& tail =
        Illustration(ribbon, "Tail", Place::At(end, {side * 22, -36}, {120, 110}), "ui/ribbon_tail.svg");
    // The position is now that of the tail's middle, 22 beyond the band's end, which puts the far
    // edge at 22 + 120 / 2 = 82, the value of kTailOverhang.
    WidgetOf(tail).pivot = anchor::kCenter;
    tail.color = Deepened(color, 0.3f);
    // The left tail shows the picture as it is, and the right one mirrors it; about a central
    // pivot, the flip does not move it.
    tail.object().SetLocalScale({-side, 1, 1});
  }
  AddWidget(ribbon, "Band")
      .object()
      .Add<Plate>(color, Plate::Style{.radius = 36, .outline = 5, .lip = 12, .shadow = 12, .glossy = true});
  Label& label = Headline(ribbon, "Title", Place::Fill({kTitleSides, 22, kTitleSides, 10}), std::move(title));
  label.outline_color = Deepened(color, 1.05f);
  // A title is one line: one too long for the widest band shrinks rather than breaks.
  label.wraps = false;
  // std::clamp needs its bounds in order, so a widest below the narrowest is raised to it.
  ribbon.Add<RibbonFit>(label, narrowest, std::max(narrowest, widest));
  return label;
}

// The icon hangs over the left end of a pill of the given height.
void AddBadge(Object& pill, Sprite icon, float side) {
  Illustration(pill, "Icon", Place::At(anchor::kLeft, {-side * 0.1f, 0}, Vec2(side)), std::move(icon));
}

}  // namespace

Place Corner(Vec2 anchor, const Place& size, Vec2 shift) {
  // The factor points inwards: 1 at anchor 0, -1 at anchor 1, and 0 in the middle. The bottom
  // right corner {1, 0} is thus shifted by {-kMargin, kMargin}, and a centred axis gets no margin.
  // Of `size`, only its size counts.
  return Place::At(anchor, (1.0f - 2.0f * anchor) * kMargin + shift, size.size);
}

Label& Text(Object& parent, std::string name, const Place& place, Wording text, float size) {
  Label& label = AddWidget(parent, std::move(name), place).object().Add<Label>(std::move(text), size);
  label.color = palette::kInk;
  return label;
}

Label& Headline(Object& parent, std::string name, const Place& place, Wording text, float size) {
  Label& label = Text(parent, std::move(name), place, std::move(text), size);
  label.color = kWhite;
  label.outline = 0.105f;
  label.outline_color = palette::kInk;
  label.drop = 0.055f;
  return label;
}

Picture& Illustration(Object& parent, std::string name, const Place& place, Sprite sprite) {
  return AddWidget(parent, std::move(name), place).object().Add<Picture>(std::move(sprite));
}

Plate& Card(Object& parent, std::string name, const Place& place, Color color) {
  Widget& widget = AddWidget(parent, std::move(name), place);
  widget.blocks_pointer = true;
  return widget.object().Add<Plate>(
      color,
      Plate::Style{.radius = 48, .outline = 6, .outline_color = palette::kWood, .lip = 10, .shadow = 14});
}

Plate& Well(Object& parent, std::string name, const Place& place) {
  const Plate::Style style{.radius = 40, .outline = 4, .outline_color = Deepened(palette::kSand, 0.14f)};
  return AddWidget(parent, std::move(name), place).object().Add<Plate>(palette::kSand, style);
}

Picture& Backdrop(Object& parent, std::string name) {
  Picture& picture = Illustration(parent, std::move(name), Place::Fill(), {});
  picture.color = kDim;
  // Catches touches over the whole parent, so that they do not reach widgets drawn below it.
  WidgetOf(picture).blocks_pointer = true;
  return picture;
}

Object& Scenery(Object& parent, std::string name) {
  struct Cloud {
    Vec2 anchor;
    float width;
  };
  constexpr Cloud kClouds[] = {
      {{0.16f, 0.84f}, 340}, {{0.85f, 0.72f}, 420}, {{0.6f, 0.93f}, 220}, {{0.1f, 0.5f}, 260}};
  constexpr float kHillsHeight = 620;

  Picture& sky = Illustration(parent, std::move(name), Place::Fill(), Texture::FromAsset("ui/sky.svg", 256));
  sky.fit = Picture::Fit::kStretch;
  for (const auto& [anchor, width] : kClouds) {
    // With both anchors on one point, a cloud keeps its size, 340 by 170 for the first, while its
    // centre stays 16% across and 84% up a sky of any shape.
    const Place place{anchor, anchor, anchor::kCenter, {}, {width, width / 2}};
    Illustration(sky.object(), "Cloud", place, "ui/cloud.svg").color.a = 0.85f;
  }
  Illustration(sky.object(), "Hills", Place::Bottom(kHillsHeight), "ui/hills.svg").fit = Picture::Fit::kCover;
  return sky.object();
}

Label& Counter(Object& parent, std::string name, const Place& place, Sprite icon, Wording text) {
  // A place that stretches vertically holds a difference in size, often zero or negative, which is
  // no height to take proportions from.
  const float height = place.size.y > 0 ? place.size.y : kCounter.size.y;
  Object& counter = AddWidget(parent, std::move(name), place).object();
  const Plate::Style style{.radius = Plate::kRound, .outline = 5, .outline_color = palette::kCream};
  AddWidget(counter, "Pill", Place::Fill(height * 0.06f)).object().Add<Plate>(palette::kCocoa, style);
  // At a height of 100, the text starts at 110 beside an icon and at 40 without one.
  const float left = icon ? height * 1.1f : height * 0.4f;
  if (icon) AddBadge(counter, std::move(icon), height * 1.18f);
  Label& label =
      Text(counter, "Text", Place::Fill({left, 8, height * 0.4f, 8}), std::move(text), height * 0.58f);
  label.color = kWhite;
  label.wraps = false;
  return label;
}

Plate& ProgressBar(Object& parent, std::string name, const Place& place, Color color, Sprite icon) {
  const float height = place.size.y > 0 ? place.size.y : 56;
  // At a height of 56, the rim is about 5 and the fill lies about 8 inside the bar, clear of the
  // rim.
  const float rim = height * 0.09f;
  Object& bar = AddWidget(parent, std::move(name), place).object();
  bar.Add<Plate>(palette::kCocoa,
                 Plate::Style{.radius = Plate::kRound, .outline = rim, .outline_color = palette::kCream});
  Plate& fill =
      AddWidget(bar, "Fill", Place::Fill(rim * 1.6f))
          .object()
          .Add<Plate>(color, Plate::Style{.radius = Plate::kRound, .lip = rim * 0.8f, .glossy = true});
  if (icon) {
    const float side = height * 1.6f;
    Illustration(bar, "Icon", Place::At(anchor::kLeft, {-side * 0.45f, 0}, Vec2(side)), std::move(icon));
  }
  // The caller gets the fill, which starts out covering the whole inside, and not the bar, which
  // is the parent of the fill's object.
  return fill;
}

Panel AddPanel(Object& parent, std::string name, Wording title, Vec2 size, const PanelOptions& options) {
  // Inactive before it has any content, and nothing below activates it, so a new panel stays
  // hidden until it is shown.
  Object& root = AddWidget(parent, std::move(name)).object().SetActive(false);
  if (options.dims) Backdrop(root);

  Widget& card = AddWidget(root, "Card", Place::Sized(size.x, size.y, {0, -20}));
  card.blocks_pointer = true;
  card.object().Add<Plate>(Rgb(0xF6BE6E), Plate::Style{.radius = 84, .outline = 6, .lip = 14, .shadow = 30});
  AddWidget(card.object(), "Paper", Place::Fill({kCardRim + 6, kCardRim + 18, kCardRim + 6, kCardRim + 6}))
      .object()
      .Add<Plate>(palette::kCream, Plate::Style{.radius = 64, .outline = 4, .outline_color = palette::kWood});
  Object& body = AddWidget(card.object(), "Body", Place::Fill({50, 60, 50, 90})).object();

  // The band may widen until its tails meet the close button, or the card's edges.
  const bool has_title = !title.Empty();
  // A card 1200 wide has a band of at least 760, which may grow to 830 beside a close button or to
  // 1036 without one. At 1000, the close button fixes it at 630.
  const float narrowest = std::min(size.x - 370, 760.0f);
  const float widest = options.closable ? size.x - 370 : size.x - 2 * kTailOverhang;
  Label& label = AddRibbon(card.object(), std::move(title), narrowest, widest, options.ribbon);
  // The ribbon is built even for an empty title, so the returned label always exists. Whoever
  // fills it in later must also activate its parent.
  label.object().Parent()->SetActive(has_title);

  Popup& popup = root.Add<Popup>();
  popup.card = card;
  popup.margin = {36, 70};
  Button* close = nullptr;
  if (options.closable) {
    close = &IconButton(card.object(), "Close", Place::At(anchor::kTopRight, {26, 36}, Vec2(132)),
                        Icon("close"), palette::kRed);
    close->clicked.Subscribe(popup, [&popup] { popup.Hide(); });
  }
  // `close` is null for a panel that is not closable.
  return {root, popup, body, label, close};
}

}  // namespace platform::theme
