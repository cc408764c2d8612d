/*
 * Builds the theme's buttons, toggles, slider, text field and stick as small trees of plates,
 * pictures and labels. AddCandy makes the glossy plate that most of them stand on, and HeightOf
 * supplies the height from which radii, icons and text are scaled. The two icon and text helpers
 * fill WideButton, TileButton and Choice. Each builder then connects the parts that change to the
 * component it returns, through ShowWhen or the component's handles.
 */
#include "platform/ui/theme.h"

namespace platform::theme {
namespace {

constexpr float kCaptionHeight = 56;

// The height to take proportions from; a stretched place does not tell its own.
float HeightOf(const Place& place) {
  // With equal anchors `size.y` is the real height. Any other place counts as 150 high, the height
  // of kMedium.
  return place.anchor_min.y == place.anchor_max.y ? place.size.y : kMedium.size.y;
}

// The outline and lip grow with the height within limits: a height of 150 gives 5.1 and 12.75,
// while 210 would give an outline of 7.1 and is held to 6.
Plate::Style CandyStyle(float radius, float height) {
  return {.radius = radius,
          .outline = std::clamp(height * 0.034f, 4.0f, 6.0f),
          .lip = std::min(height * 0.085f, 18.0f),
          .shadow = 12,
          .glossy = true};
}

Plate& AddCandy(Object& parent, std::string name, const Place& place, Color color, float radius) {
  return AddWidget(parent, std::move(name), place)
      .object()
      .Add<Plate>(color, CandyStyle(radius, HeightOf(place)));
}

// On the face of a round button, which the lip lifts a little.
Picture& AddFaceIcon(Object& button, std::string name, Sprite icon) {
  // The span covers 66% of each side and has its middle at 0.54 of the height, 4% above the
  // button's own.
  return Illustration(button, std::move(name), Place::Span({0.17f, 0.21f}, {0.83f, 0.87f}), std::move(icon));
}

using LabelMaker = Label& (*)(Object&, std::string, const Place&, Wording, float);

// Returns the text, if there is one.
Label* AddIconBesideText(Object& button, float height, Sprite icon, Wording text, LabelMaker make_label) {
  // At a height of 150 the icon is 99 wide and starts at 30, so the text starts at 30 + 99 + 9 =
  // 138. Without an icon it starts at 39.
  const float lift = height * 0.035f;
  const float side = height * 0.66f;
  const float edge = height * 0.2f;
  const float left = icon ? edge + side + height * 0.06f : edge * 1.3f;
  if (icon) {
    const Place beside = Place::At(anchor::kLeft, {edge, lift}, Vec2(side));
    // An icon without a text moves to the middle.
    Illustration(button, "Icon", text.Empty() ? Place::Sized(side, side, {0, lift}) : beside,
                 std::move(icon));
  }
  if (text.Empty()) return nullptr;
  // The extra 2 * lift on one side raises the middle of the text by `lift`, level with the icon.
  const Place place = Place::Fill({left, height * 0.1f + 2 * lift, edge * 1.3f, height * 0.1f});
  return &make_label(button, "Text", place, std::move(text), height * 0.42f);
}

Label* AddIconOverText(Object& button, float height, Sprite icon, Wording text, LabelMaker make_label) {
  // Kept because `icon` is moved from before the text is placed and sized.
  const bool has_icon = static_cast<bool>(icon);
  if (has_icon) {
    // Without a text the icon also takes the band that the text would have had.
    const Place place =
        Place::Span({0.12f, text.Empty() ? 0.17f : 0.33f}, {0.88f, text.Empty() ? 0.89f : 0.92f});
    Illustration(button, "Icon", place, std::move(icon));
  }
  if (text.Empty()) return nullptr;
  // Beside an icon the text ends at 0.33 of the height, just where the icon begins. At a height of
  // 210 its size is 34.65, or 84 when it stands alone.
  const Place place = Place::Span({0.1f, 0.12f}, {0.9f, has_icon ? 0.33f : 0.95f});
  return &make_label(button, "Text", place, std::move(text), height * (has_icon ? 0.165f : 0.4f));
}

void MatchOutline(Label* label, Color ground) {
  // Takes the null that the icon helpers return for an empty text. The outline is a deep shade of
  // the ground with a fifth of ink mixed in.
  if (label) label->outline_color = Lerp(Deepened(ground, 0.9f), palette::kInk, 0.2f);
}

// Used by both the switch and the slider. The spot sits as far above the middle as a face icon
// does, at 0.54 of the height.
Plate& AddKnob(Object& parent, const Place& place, Color spot) {
  Plate& knob = AddCandy(parent, "Knob", place, palette::kCream, Plate::kRound);
  knob.style.outline_color = Deepened(palette::kWood, 0.45f);
  knob.style.glossy = false;
  AddWidget(knob.object(), "Spot", Place::Span({0.34f, 0.38f}, {0.66f, 0.7f}))
      .object()
      .Add<Plate>(spot, Plate::Style{.radius = Plate::kRound});
  return knob;
}

}  // namespace

Button& IconButton(Object& parent, std::string name, const Place& place, Sprite icon, Color color,
                   Wording caption) {
  Object& button = AddCandy(parent, std::move(name), place, color, Plate::kRound).object();
  AddFaceIcon(button, "Icon", std::move(icon));
  if (!caption.Empty()) {
    const Place below = Place::Bottom(kCaptionHeight, -kCaptionHeight, -kGap / 2);
    // A line of this size is 38 * 1.25 = 47.5 high, so the 56 units hold one line but not two;
    // hence no wrapping.
    Headline(button, "Text", below, std::move(caption), kSmallText).wraps = false;
  }
  return button.Add<Button>();
}

Button& TileButton(Object& parent, std::string name, const Place& place, Sprite icon, Color color,
                   Wording caption) {
  const float height = HeightOf(place);
  // The radius is 50.4 at a height of 210 and stops growing at 64, from a height of about 267.
  Object& button = AddCandy(parent, std::move(name), place, color, std::min(height * 0.24f, 64.0f)).object();
  MatchOutline(AddIconOverText(button, height, std::move(icon), std::move(caption), Headline), color);
  return button.Add<Button>();
}

Button& WideButton(Object& parent, std::string name, const Place& place, Sprite icon, Wording text,
                   Color color) {
  const float height = HeightOf(place);
  Object& button = AddCandy(parent, std::move(name), place, color, height * 0.38f).object();
  MatchOutline(AddIconBesideText(button, height, std::move(icon), std::move(text), Headline), color);
  return button.Add<Button>();
}

Toggle& Choice(Object& parent, std::string name, const Place& place, Sprite icon, Wording text) {
  constexpr float kWideFrom = 1.6f;
  const float height = HeightOf(place);
  const float radius = std::min(height * 0.3f, 44.0f);
  Object& tile = AddWidget(parent, std::move(name), place).object();
  // This plate is the look while off. "Lit" has the same radius and fills the tile, so it covers
  // this face while on.
  tile.Add<Plate>(Rgb(0xFFFDF6),
                  Plate::Style{.radius = radius, .outline = 5, .outline_color = palette::kWood, .lip = 10});
  Plate& lit = AddCandy(tile, "Lit", Place::Fill(), palette::kYellow, radius);

  // A tile of 300 by 150 has a ratio of 2 and counts as wide; a square one does not. A tile
  // stretched across its parent counts as wide whatever its real width.
  const bool is_wide = place.anchor_min.x != place.anchor_max.x || place.size.x > height * kWideFrom;
  (is_wide ? AddIconBesideText : AddIconOverText)(tile, height, std::move(icon), std::move(text), Text);

  // The shift of 12 both ways pushes the tick past the tile's corner.
  Plate& tick = AddCandy(tile, "Tick", Place::At(anchor::kTopRight, {12, 12}, Vec2(60)), palette::kGreen,
                         Plate::kRound);
  AddFaceIcon(tick.object(), "Icon", Icon("yes"));
  Toggle& toggle = tile.Add<Toggle>();
  toggle.ShowWhen(true, lit.object());
  toggle.ShowWhen(true, tick.object());
  return toggle;
}

Toggle& IconToggle(Object& parent, std::string name, const Place& place, Sprite on, Sprite off, Color color) {
  Object& button = AddCandy(parent, std::move(name), place, color, Plate::kRound).object();
  Toggle& toggle = button.Add<Toggle>();
  // Both icons have the same place and opposite states, so exactly one of them is meant to show at
  // a time.
  toggle.ShowWhen(true, AddFaceIcon(button, "On", std::move(on)).object());
  toggle.ShowWhen(false, AddFaceIcon(button, "Off", std::move(off)).object());
  return toggle;
}

Toggle& Switch(Object& parent, std::string name, const Place& place) {
  const float height = HeightOf(place);
  Object& root = AddWidget(parent, std::move(name), place).object();
  Toggle& toggle = root.Add<Toggle>();
  // Nothing slides: each state is a complete picture with its own track and knob, and the toggle
  // shows one of the two.
  for (const bool on : {false, true}) {
    Object& side = AddWidget(root, on ? "On" : "Off").object();
    const Color color = on ? palette::kGreen : Deepened(palette::kSand, 0.15f);
    AddWidget(side, "Track", Place::Fill(height * 0.08f))
        .object()
        .Add<Plate>(
            color,
            Plate::Style{.radius = Plate::kRound, .outline = 5, .outline_color = Deepened(color, 0.45f)});
    // The knob has the full height while the track is inset by 8%, so at 104 it stands out by
    // about 8 above and below.
    AddKnob(side, Place::At(on ? anchor::kRight : anchor::kLeft, {}, Vec2(height)), color);
    toggle.ShowWhen(on, side);
  }
  return toggle;
}

Slider& AddSlider(Object& parent, std::string name, const Place& place, Color color) {
  const float height = HeightOf(place);
  const float thickness = height * 0.52f;
  Object& root = AddWidget(parent, std::move(name), place).object();
  // Shared by the groove and the bar, so that they line up. At a height of 100 they are 52 thick,
  // with 24 free on each side.
  const Place groove = Place::Fill({(height - thickness) / 2});
  Well(root, "Groove", groove).color = Deepened(palette::kSand, 0.08f);
  Plate& bar =
      AddWidget(root, "Fill", groove).object().Add<Plate>(color, CandyStyle(Plate::kRound, thickness));
  bar.style.shadow = 0;
  // Inset by half the knob's width at both ends, so a knob centred on either end of the travel
  // stays within the slider.
  Object& travel = AddWidget(root, "Travel", Place::Fill({height / 2, 0})).object();
  Slider& slider = root.Add<Slider>();
  slider.bar = bar;
  slider.knob = WidgetOf(AddKnob(travel, Place::Sized(height, height), color));
  return slider;
}

TextField& Field(Object& parent, std::string name, const Place& place, Wording placeholder) {
  constexpr float kTallFrom = 200;
  Object& root = AddWidget(parent, std::move(name), place).object();
  root.Add<Plate>(kWhite, Plate::Style{.radius = 44, .outline = 6, .outline_color = palette::kWood});
  TextField& field = root.Add<TextField>();
  // A field of 120 is centred on one line, one of 200 starts at the top. A place stretched in
  // height counts as 150 and so gets the single-line look.
  const bool is_tall = HeightOf(place) >= kTallFrom;
  // The placeholder and the typed text get the same place and alignment, so the first typed
  // character appears where the placeholder began.
  const auto add_label = [&](std::string label_name, Wording text) -> Label& {
    Label& label =
        Text(root, std::move(label_name), Place::Fill({36, is_tall ? 26.0f : 10.0f}), std::move(text));
    label.align = Align::kStart;
    label.vertical = is_tall ? Label::Vertical::kTop : Label::Vertical::kMiddle;
    return label;
  };
  field.placeholder = add_label("Placeholder", std::move(placeholder));
  field.placeholder->color.a = 0.45f;
  field.label = add_label("Text", {});
  // Needs `field.label` to be set already. The caret must be the label's child, centred in it,
  // because TextField::ShowCaret places it relative to the label's middle; that method also
  // replaces this height.
  field.caret = AddWidget(field.label->object(), "Caret", Place::Sized(6, kBodyText));
  // Hidden until editing starts and ShowCaret turns it on.
  field.caret->object().SetActive(false).Add<Plate>(palette::kOrange, Plate::Style{});
  return field;
}

Stick& AddStick(Object& parent, std::string name, const Place& place) {
  Object& base = Illustration(parent, std::move(name), place, "ui/stick_base.svg").object();
  // A stick of 340 gets a knob about 156 wide.
  const float knob = HeightOf(place) * 0.46f;
  Stick& stick = base.Add<Stick>();
  stick.knob = WidgetOf(AddCandy(base, "Knob", Place::Sized(knob, knob), palette::kOrange, Plate::kRound));
  return stick;
}

}  // namespace platform::theme
