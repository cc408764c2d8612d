/*
 * Builds a walk scene's whole HUD in one pass on a new canvas. The UIWalkScene component is made
 * first, and the helpers hang widgets on the canvas and hand back the ones it must drive through
 * its fields. The screen turner is shared in the same way: AddControls fills its button slots and
 * then calls SetTouchButtons, so the slots must be filled by then. The weather panels have to
 * exist before the menu, whose buttons open them.
 */
#include "scenes/walk/walk_hud.h"

#include "app/services/ads/ads.h"
#include "app/services/layout/ui_position.h"
#include "app/services/layout/ui_screen_orientation.h"
#include "art/sound/sounds.h"
#include "platform/animation/tween.h"
#include "platform/device/screen.h"
#include "platform/ui/action_button.h"
#include "platform/ui/minimap.h"
#include "platform/ui/theme.h"
#include "platform/ui/touch_controls.h"
#include "scenes/walk/walk_effects.h"
#include "scenes/walk/walk_panels.h"
#include "scenes/walk/weather_panels.h"
#include "world/creature_types.h"
#include "world/flying/player_move_controller.h"
#include "world/scenery/ambience.h"

namespace scenes {

using namespace platform;
using world::UIWalkScene;

namespace {

// MenuPlacer steps past the map by this same number, so a new size moves the menu too.
constexpr float kMapSize = 270;

void AddBars(UIWalkScene& hud, Object& area, bool with_water) {
  const auto bar = [&](const char* name, int row, Color color, const char* icon) {
    // Row 0 starts at -48 and row 1 at -48 - 84 = -132; with bars 58 high that leaves 26 between
    // them.
    const Place place = Place::At(anchor::kTopLeft, {76, -48 - 84.0f * row}, {350, 58});
    return &theme::ProgressBar(area, name, place, color, Icon(icon));
  };
  hud.PlayerHealth = bar("Health", 0, palette::kRed, "heart");
  hud.PlayerExp = bar("Experience", 1, palette::kYellow, "star");
  hud.PlayerLevel =
      theme::Headline(*hud.PlayerExp->object().Parent(), "Level", Place::Fill({50, 4, 20, 4}), "", 40);
  if (with_water) {
    hud.PlayerWater = theme::ProgressBar(area, "Thirst", Place::At(anchor::kTopLeft, {500, -150}, {215, 50}),
                                         palette::kBlue, Icon("water_drop"));
  }
  hud.CoinText =
      theme::Counter(area, "Coins", Place::At(anchor::kTopLeft, {470, -34}, {250, 88}), Icon("coin"));
}

// The land from above, with its water.
Image PaintMap(const art::Land& land, int side) {
  Image image(side, side);
  for (int z = 0; z < side; ++z) {
    for (int x = 0; x < side; ++x) {
      // The same indices read heights and colours, so both grids need the same spacing. A depth
      // above 0 is under water.
      const float depth = *land.water_level - land.terrain->heights.At(x, z);
      // This is the share of blue: 0.8 at the shore, 0.675 at depth 15 and 0.55 at depth 30, so
      // the colour of the ground shows through more as the water deepens.
      const float wet = depth > 0 ? Lerp(0.8f, 0.55f, depth / 30) : 0;
      // Rows run against z: z = 0 goes to the last row and z = side - 1 to row 0.
      image.At(x, side - 1 - z) = ToPixel(Lerp(land.colors.At(x, z), Rgb(0x35AEF2), wet));
    }
  }
  return image;
}

void AddMinimap(Object& area, const WalkStage& stage, Object& avatar) {
  Object& frame =
      AddWidget(area, "MiniMap", theme::Corner(anchor::kTopRight, Place::Sized(kMapSize, kMapSize))).object();
  frame.Add<Plate>(
      palette::kCream,
      Plate::Style{.radius = Plate::kRound, .outline = 5, .outline_color = palette::kWood, .shadow = 12});
  Minimap& map = AddWidget<Minimap>(frame, "Map", Place::Fill(14));
  const int side = stage.Land().colors.Side();
  map.centre = avatar;
  // The painter holds the land handle and the side by value, so it needs nothing from the caller's
  // stage whenever it runs.
  map.land = Texture::Painted(side, side, [land = stage.map.land, side] { return PaintMap(*land, side); });
  map.land_area = {Vec2(0), stage.Land().terrain->size};
}

// Beside the map in landscape, where the action buttons come up that far. Under it in portrait: a column on a
// tall screen, and a row on a shorter one such as a tablet's, where the action buttons come up nearly as far.
class MenuPlacer : public Component {
 public:
  // Places the menu anew each frame, so turning the device needs no event. It relies on the Layout
  // that AddColumn put on this object.
  void OnFrame() override {
    const Vec2 screen = Service<Screen>().Size();
    const bool wide = app::UIScreenOrientation::CheckLandscape();
    // A 1080 by 1920 screen is taller than 1.55 * 1080 = 1674 and gets a column; at 1536 by 2048
    // the limit is about 2381, so it gets a row.
    const bool row = wide || screen.y < kTallFrom * screen.x;
    const float past_map = -kMapSize - theme::kGap;
    Layout& layout = *object().Get<Layout>();
    layout.columns = row ? Layout::kRow : 1;
    layout.gravity = anchor::kTopRight;
    WidgetOf(*this).SetPlace(theme::Corner(anchor::kTopRight, Place::Sized(420, 420),
                                           wide ? Vec2(past_map, 0) : Vec2(0, past_map)));
  }

 private:
  static constexpr float kTallFrom = 1.55f;  // height to width
};

void AddMenu(UIWalkScene& hud, Object& area, world::UIWeather& weather) {
  // The Fill place is only a start: MenuPlacer replaces it on its first frame.
  Object& menu = AddColumn(area, "Menu", Place::Fill(), 10);
  menu.Add<MenuPlacer>();
  const auto button = [&](const char* name, const char* icon, Color color, std::function<void()> call) {
    theme::IconButton(menu, name, theme::kSmall, Icon(icon), color).clicked.Subscribe(hud, std::move(call));
  };
  button("Home", "home", palette::kOrange, [&hud] { hud.GoZorithScene(); });
  button("WeatherButton", "partly_cloudy", palette::kBlue, [&weather] { weather.ShowWeather(); });
  button("TimeButton", "clock", palette::kPurple, [&weather] { weather.ShowTime(); });
}

// No click handler is attached: the number on the ActionButton says which action a press means.
Widget& AddAction(Object& parent, const char* name, const Place& place, const char* icon, Color color,
                  int number) {
  Button& button = theme::IconButton(parent, name, place, Icon(icon), color);
  button.sounds = false;
  button.object().Add<ActionButton>(number);
  return WidgetOf(button);
}

// The names bound to TouchButtons below are references in slot order, so assigning one fills the
// turner's slot, and a slot whose button is not made keeps its old value. For an attacker that
// jumps and does not pitch, Roar takes the lower slot and Jump the upper. Without an attack, Roar
// moves to the large corner place and Jump takes the lower slot.
void AddControls(UIWalkScene& hud, Object& area, const AvatarControls& controls,
                 app::UIScreenOrientation& turner) {
  namespace button = world::button;
  Object& holder = AddWidget(area, "Controls").object();
  Service<TouchControls>().Govern(holder);
  theme::AddStick(holder, "Stick", theme::Corner(anchor::kBottomLeft, Place::Sized(350, 350), {0, 10}));
  const Place main = theme::Corner(anchor::kBottomRight, Place::Sized(270, 270), {-10, 30});
  const Place other = Place::Sized(184, 184);
  // In landscape the first two slots lie toward the middle of the picture: they take the buttons that come
  // and go.
  auto& [drink, eat, lower, upper] = turner.TouchButtons;

  if (controls.attacks) AddAction(holder, "Attack", main, "bite", palette::kRed, button::kAttack);
  // The flyer is finished in this branch: its return skips eating, drinking and sleeping, so
  // FoodButton and WaterButton are not set.
  if (controls.fly_or_land) {
    upper =
        AddAction(holder, "Howl", other, "roar", palette::kOrange, world::PlayerMoveController::kHowlButton);
    Button& fly = theme::IconButton(holder, "FlyLand", other, Icon("wing"), palette::kBlue);
    fly.clicked.Subscribe(hud, controls.fly_or_land);
    lower = WidgetOf(fly);
    return turner.SetTouchButtons();
  }

  if (controls.pitches) {
    upper = AddAction(holder, "Climb", other, "arrow_up", palette::kTeal, button::kRoar);
    lower = AddAction(holder, "Dive", other, "arrow_down", palette::kTeal, button::kDive);
  } else {
    Widget& roar =
        AddAction(holder, "Roar", controls.attacks ? other : main, "roar", palette::kOrange, button::kRoar);
    if (controls.attacks) lower = roar;
    // Jump takes the first of the two slots still free, so this must follow the Roar assignment.
    if (controls.jumps)
      (lower ? upper : lower) = AddAction(holder, "Jump", other, "jump", palette::kTeal, button::kJump);
  }
  eat = AddAction(holder, "Eat", other, controls.grazes ? "leaf" : "meat", palette::kYellow, button::kEat);
  hud.FoodButton = eat->object().SetActive(false);
  if (!controls.swims) {
    drink = AddAction(holder, "Drink", other, "water_drop", palette::kCream, button::kDrink);
    hud.WaterButton = drink->object().SetActive(false);
    AddAction(holder, "Sleep", theme::Corner(anchor::kBottomLeft, Place::Sized(140, 140), {0, 400}), "sleep",
              palette::kPurple, button::kSleep);
  }
  turner.SetTouchButtons();
}

// Starts hidden; the turner gets it as Tips. The icon swings a quarter turn and back without end.
Object& AddTurnTip(Object& canvas) {
  Object& tip = AddWidget(canvas, "Tips", Place::Sized(190, 190, {-380, 380})).object().SetActive(false);
  tip.Add<Plate>(palette::kCream.WithAlpha(0.9f), Plate::Style{.radius = 56, .shadow = 14});
  Object& icon = theme::Illustration(tip, "Icon", Place::Fill(28), Icon("rotate")).object();
  TweenSpin(icon, kForward, -90, 1.1f)
      .Easing(Ease::kInOutCubic)
      .Loops(Tween::kForever, Tween::Loop::kBackAndForth);
  tip.Add<world::AutoHide>();
  return tip;
}

}  // namespace

WalkHud BuildWalkHud(const WalkStage& stage, Object& avatar, const AvatarControls& controls) {
  Object& canvas = NewCanvas("WalkHud");
  auto& hud = canvas.Add<UIWalkScene>();
  hud.DeadSound = art::Sound("sad");
  hud.CollectEffect = CollectEffect();
  hud.SpawnEffect = GoalEffect();
  AddPopUpTemplates();
  app::HideBanner();

  Object& common = app::AddSafeAreaWithoutBanner(canvas).SetName("Panel_Common");
  hud.CommmonPanel = common;
  hud.QuestHudPanel = app::AddSafeAreaWithoutBanner(canvas).SetName("Quest_HUD_Panel");
  auto& turner = canvas.Add<app::UIScreenOrientation>();
  turner.CameraSet = stage.camera;
  turner.Tips = AddTurnTip(canvas);

  world::UIWeather& weather = AddWeatherPanels(canvas, common);
  weather.IsWalkScene = true;
  weather.IsShowBanner = false;  // it would lie over the controls

  AddBars(hud, common, controls.fly_or_land != nullptr);
  AddMinimap(common, stage, avatar);
  AddMenu(hud, common, weather);
  AddControls(hud, common, controls, turner);
  AddWalkPanels(hud);
  // Both corners of the span are one point, so the pop-ups gather around it, above the middle.
  Object& pop_ups = AddWidget(canvas, "PickUps", Place::Span({0.5f, 0.735f}, {0.5f, 0.735f})).object();
  return {hud, pop_ups};
}

}  // namespace scenes
