/*
 * Builds the panel that lists other apps, with a second pane over it that asks before one is
 * opened. UIMoreGames on the panel's root holds the app entries and the handles to that pane, and
 * every button calls one of its methods. A tile passes only its index, so the entries must stay in
 * the order of the tiles.
 */
#include <cctype>

#include "app/screens/hub/ui_more_games.h"
#include "platform/core.h"
#include "scenes/outdoor/hub_panels.h"

namespace scenes {

using namespace platform;
using app::UIMoreGames;

namespace {

struct SampleApp {
  const char* title;
  const char* icon;
};

// None of these exists. A maker lists its own apps here.
constexpr SampleApp kSampleApps[] = {
    {"Rocket Pals", "rocket"}, {"Egg Hatch", "egg"},        {"Tiny Racers", "car"},
    {"Paint Pot", "palette"},  {"Gem Hunt", "gem"},         {"Sing Along", "music"},
    {"Magic Wand", "wand"},    {"Little Kings", "crown"},   {"Treasure Map", "map"},
    {"Snow Day", "snow"},      {"Sleepy Moon", "moon"},     {"Apple Tree", "tree"},
    {"Gift Shop", "gift"},     {"Splish Splash", "wave"},   {"Tick Tock", "clock"},
    {"Busy Town", "city"},     {"Sunny Days", "sun"},       {"Rain Dance", "rain"},
    {"Happy Faces", "smile"},  {"Post Office", "mail"},     {"Flag Race", "flag"},
    {"Bright Ideas", "idea"},  {"Leaf Pile", "leaf"},       {"Coin Count", "coin"},
    {"Star Catcher", "star"},  {"Brave Knight", "shield"},  {"World Tour", "globe"},
    {"Snap Safari", "camera"}, {"Big Feet", "footprints"},  {"Kind Hearts", "heart"},
    {"Sports Day", "trophy"},  {"Cloud Hop", "cloud"},      {"Toy Market", "cart"},
    {"Play House", "home"},    {"Drip Drop", "water_drop"},
};

// Used in turn, so tile 7 is blue again like tile 0.
constexpr Color kTileColors[] = {palette::kBlue,   palette::kPink, palette::kGreen, palette::kOrange,
                                 palette::kPurple, palette::kTeal, palette::kYellow};

// Takes its own copy of the title and edits it in place: "Rocket Pals" ends the link as
// "rocket-pals". Only capitals and spaces are changed, so a title should be plain ASCII without
// other signs that a link would have to escape.
std::string LinkOf(std::string title) {
  for (char& letter : title) letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
  return "https://example.org/apps/" + title;
}

void AddList(Object& body, UIMoreGames& more) {
  theme::Text(body, "Note", Place::Top(60, 4), Term("More_Samples"), theme::kSmallText);
  // The 76 left free at the top holds the note, which is 60 high and starts 4 down.
  Object& well = theme::Well(body, "Well", Place::Fill({0, 0, 0, 76})).object();
  Object& grid = AddScrollView(well, "Apps", Place::Fill(6)).Content().object();
  Layout& layout = grid.Add<Layout>(3, theme::kGap);
  layout.padding = 20;
  // Lets the grid grow with its rows, 12 of them for 35 apps at three to a row, so that there is
  // something to scroll.
  layout.fits_height = true;
  for (const auto& [title, icon] : kSampleApps) {
    // Read before the push, so it is the position the new entry will have. The click handler keeps
    // a copy of it.
    const int index = static_cast<int>(more.moreApp.size());
    more.moreApp.push_back({LinkOf(title), title, Icon(icon)});
    theme::TileButton(grid, fmt::format("App{}", index), Place::Sized(264, 264), Icon(icon),
                      kTileColors[index % std::size(kTileColors)], title)
        .clicked.Subscribe(more, [&more, index] { more.ClickMoreAppNumber(index); });
  }
}

void AddConfirmation(Object& parent, UIMoreGames& more) {
  const theme::Panel pane = AddHubPanel(parent, "DownLoadPane", "More_Open", {860, 780}, palette::kGreen);
  // The pane has no handler for its close button, so the button is hidden and the user leaves by
  // one of the two answers.
  pane.close->object().SetActive(false);
  more.DownLoadPane = pane.root;
  // Picture and name start empty, since one pane serves all the apps. The component keeps both
  // handles so that they can be filled for the app chosen.
  more.DownIcon = theme::Illustration(pane.body, "Icon", Place::At(anchor::kTop, {0, -20}, Vec2(290)), {});
  more.DownName = theme::Text(pane.body, "Name", Place::Bottom(100, 200), {}, theme::kTitleText);

  Object& answers = AddRow(pane.body, "Answers", Place::Bottom(170, 10), 90);
  theme::IconButton(answers, "Cancel", Place::Sized(170, 170), Icon("close"), palette::kRed)
      .clicked.Subscribe(more, [&more] { more.CanCelDown(); });
  theme::IconButton(answers, "Download", Place::Sized(170, 170), Icon("yes"), palette::kGreen)
      .clicked.Subscribe(more, [&more] { more.DownLoad(); });
}

}  // namespace

Object& AddMoreGamesPanel(Object& parent) {
  const theme::Panel panel = AddHubPanel(parent, "MorePanel", "More_Title", {1010, 1250}, palette::kPurple);
  auto& more = panel.root.Add<UIMoreGames>();
  more.MoreAppPanel = panel.root;
  more.IsShowAds = true;
  panel.close->clicked.Subscribe(more, [&more] { more.CloseMoreApp(); });
  AddList(panel.body, more);
  // Added to the root after the list, so that it is a later sibling of the card and not part of
  // the scrolling content.
  AddConfirmation(panel.root, more);
  return panel.root;
}

}  // namespace scenes
