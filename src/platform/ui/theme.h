#pragma once

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/group.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/picture.h"
#include "platform/ui/plate.h"
#include "platform/ui/popup.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/stick.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"

// The one look of the app. Each builder adds a named child to `parent` and returns the part that game code
// talks to. Lengths are canvas units, of which the screen's short side has 1080.
//
//   Object& ui = NewCanvas();
//   Button& pause = theme::IconButton(ui, "Pause", theme::Corner(anchor::kTopRight), Icon("pause"));
//   Label& coins = theme::Counter(ui, "Coins", theme::Corner(anchor::kTopLeft, theme::kCounter),
//   Icon("coin"));
//
//   theme::Panel panel = theme::AddPanel(ui, "Paused", Term("Paused"), {820, 640});
//   Object& choices = AddColumn(panel.body, "Choices", Place::Fill(), theme::kGap);
//   Button& resume = theme::WideButton(choices, "Resume", theme::kWide, Icon("play"), Term("Resume"));
//   pause.clicked.Subscribe(panel.popup, [&popup = panel.popup] { popup.Show(); });
namespace platform::theme {

inline constexpr float kMargin = 36;  // From the edge of the screen.
inline constexpr float kGap = 28;     // Between neighbours.

inline constexpr float kSmallText = 38;
inline constexpr float kBodyText = 50;
inline constexpr float kTitleText = 76;

// Usual sizes, in the middle of the parent or for a Layout to place. No button is smaller than `kSmall`.
inline const Place kSmall = Place::Sized(116, 116);
inline const Place kMedium = Place::Sized(150, 150);
inline const Place kLarge = Place::Sized(210, 210);
inline const Place kWide = Place::Sized(580, 150);
inline const Place kCounter = Place::Sized(300, 100);

// The size of `size` at a corner or an edge of the parent, `kMargin` inside it and then moved by `shift`.
Place Corner(Vec2 anchor, const Place& size = kMedium, Vec2 shift = Vec2(0));

// Brown text for cream and other light grounds.
Label& Text(Object& parent, std::string name, const Place& place, Wording text, float size = kBodyText);
// White outlined text that reads over anything.
Label& Headline(Object& parent, std::string name, const Place& place, Wording text, float size = kTitleText);
Picture& Illustration(Object& parent, std::string name, const Place& place, Sprite sprite);

// A raised light surface, such as a tile or a speech bubble. It stops touches.
Plate& Card(Object& parent, std::string name, const Place& place, Color color = palette::kCream);
// A sunken surface within a panel, such as the ground of a list.
Plate& Well(Object& parent, std::string name, const Place& place);
// Dims the whole parent and stops its touches.
Picture& Backdrop(Object& parent, std::string name = "Backdrop");
// A full-screen ground of soft hills under a sky, for a screen that has no scene behind it.
Object& Scenery(Object& parent, std::string name = "Scenery");

// Buttons are a Plate (recolour it at will) with the children "Icon" and "Text", where they have them.
// A round button. The caption hangs below the place, and takes 56 units.
Button& IconButton(Object& parent, std::string name, const Place& place, Sprite icon,
                   Color color = palette::kOrange, Wording caption = {});
// A rounded square with a large picture and the caption inside, for menus.
Button& TileButton(Object& parent, std::string name, const Place& place, Sprite icon,
                   Color color = palette::kBlue, Wording caption = {});
// An icon beside a text. Either may be empty.
Button& WideButton(Object& parent, std::string name, const Place& place, Sprite icon, Wording text,
                   Color color = palette::kGreen);

// A tile that lights up and gets a tick while it is on. Several below a ToggleGroup make a choice. A wide
// place puts the icon beside the text, any other above it. Either may be empty.
Toggle& Choice(Object& parent, std::string name, const Place& place, Sprite icon, Wording text);
// A round button with a picture for each state, as for sound on and off.
Toggle& IconToggle(Object& parent, std::string name, const Place& place, Sprite on, Sprite off,
                   Color color = palette::kBlue);
// A sliding switch, about 190 by 104.
Toggle& Switch(Object& parent, std::string name, const Place& place);

// About 100 high.
Slider& AddSlider(Object& parent, std::string name, const Place& place, Color color = palette::kOrange);
// One line when about 120 high; a taller one wraps from the top.
TextField& Field(Object& parent, std::string name, const Place& place, Wording placeholder);
// About 340 square.
Stick& AddStick(Object& parent, std::string name, const Place& place);

// A number or a short text on a dark pill, with an icon at its left.
Label& Counter(Object& parent, std::string name, const Place& place, Sprite icon, Wording text = "0");
// Set the `fill` of the result. About 56 high. The icon, if any, sits over the left end.
Plate& ProgressBar(Object& parent, std::string name, const Place& place, Color color = palette::kGreen,
                   Sprite icon = {});

struct PanelOptions {
  Color ribbon = palette::kOrange;
  bool closable = true;  // Has the round button "Close", which hides the panel.
  bool dims = true;      // Has a backdrop.
};

struct Panel {
  Object& root;  // Has the panel's name and covers the parent.
  Popup& popup;
  Object& body;  // The free room on the card: its size less 100 across and 150 down.
  Label& title;
  Button* close;
};

// A cream card under a ribbon, over a dimmed screen. It starts inactive: call popup.Show(), or activate
// `root`. A card too large for the screen is scaled to fit.
Panel AddPanel(Object& parent, std::string name, Wording title, Vec2 size, const PanelOptions& options = {});

// Shows a short notice over everything for a few seconds, in place of the one before. It takes no touches.
void Toast(Wording text, Sprite icon = {});

}  // namespace platform::theme
