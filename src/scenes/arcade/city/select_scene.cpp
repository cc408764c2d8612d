/*
 * Builds the screen where the player looks through the pet's skins, buys or selects one and starts
 * the game. UISelect holds the state and handles the buttons; this code gives it the labels,
 * panels and body view it works on. News flows back in two ways: the preview pet reacts to events
 * from UISelect, while Wardrobe reads the state afresh each frame to paint the tiles and the main
 * button. UISelect counts skins from 1, whereas tiles and portraits count from 0.
 */
#include "app/services/ads/ads.h"
#include "app/services/layout/ui_position.h"
#include "art/creature/figure.h"
#include "art/creature/portrait.h"
#include "art/creature/skins.h"
#include "art/sound/sounds.h"
#include "minigames/arcade/city/ui_select.h"
#include "minigames/common/camera_fit.h"
#include "minigames/common/hand_hint.h"
#include "minigames/common/hud.h"
#include "minigames/common/panels.h"
#include "platform/render/render.h"
#include "scenes/arcade/city/city_scenes.h"
#include "scenes/arcade/city/parts.h"
#include "scenes/arcade/toy_car.h"
#include "scenes/games/buddy.h"
#include "scenes/games/dressing.h"
#include "scenes/games/setting.h"

namespace scenes::city {

using namespace platform;

using namespace art;
using namespace minigames;
using DestroySpace::UISelect;
using games::Buddy;

namespace {

constexpr float kPetHeight = 3.3f;
constexpr float kPodiumHeight = 0.5f;

// One portrait for each skin: the shown one is large, and those for sale carry a lock.
class Wardrobe : public Component {
 public:
  Handle<UISelect> ui;
  std::vector<Handle<Object>> tiles;
  Handle<Plate> button;
  std::vector<Handle<Button>> ad_buttons;

 private:
  // Polling means that no purchase or choice has to notify the tiles. It also means that ui,
  // button and the children named Lock, Tick and Emblem must be in place before the first frame.
  void OnAfterFrame() override {
    for (int skin = 1; skin <= std::ssize(tiles); ++skin) {
      Object& tile = *tiles[skin - 1];
      // At 3 per second, growing from 0.9 to 1.2 takes 0.1 s. Real time keeps this going even if
      // game time is slowed or stopped.
      tile.SetLocalScale(
          MoveTowards(tile.LocalScale().x, skin == ui->Shown() ? 1.2f : 0.9f, 3 * Time::RealDelta()));
      tile.Get<Plate>()->color = skin == ui->Shown() ? palette::kYellow : palette::kCream;
      tile.Child("Lock")->SetActive(!UISelect::Owns(skin));
      tile.Child("Tick")->SetActive(skin == UISelect::Chosen());
    }
    button->color = UISelect::Owns(ui->Shown()) ? palette::kBlue : palette::kOrange;
    // Ownership is tested first: a lock for a skin still to be bought, a tick for the one in use,
    // and a palette for one that is owned but not in use.
    button->object().Child("Emblem")->Get<Picture>()->sprite =
        Icon(!UISelect::Owns(ui->Shown())        ? "lock"
             : ui->Shown() == UISelect::Chosen() ? "yes"
                                                 : "palette");
    // Whether an ad is ready can change at any moment, so it is asked every frame.
    for (Button* ad : ad_buttons) ad->SetInteractable(app::IsRewardedAdReady());
  }
};

void AddBackdrop() {
  Object& town = NewObject("Town");
  games::AddCountry(town, games::Orchard());
  constexpr Architecture kRow[] = {Architecture::kFlats, Architecture::kCottage, Architecture::kClockTower,
                                   Architecture::kShop};
  for (int i = 0; i < 9; ++i) {
    // The row runs from x -13.8 to 17.4. At half size a building is at most 3.5 across before it
    // is turned, against a spacing of 3.9, and every other one stands 1 further back.
    const float x = 3.9f * (i - 4.3f) + 3;
    AddMesh(town, "Building", BuildingMesh(kRow[(i + 3) % 4], i), {.rim = 0.3f})
        .object()
        .SetLocalPose({x, 0, 13 + i % 2}, Euler(0, 14, 0), Vec3(0.5f));
    games::AddShadedPlant(town, Plant::kBush, {x + 2, 0, 11}, 0.9f, i);
    // The flowers form a shallow arc behind the podium: the middle one is at z 3.6 and the outer
    // ones, at x -6 and 6, come forward to 2.2.
    games::AddShadedPlant(town, Plant::kFlower, {1.5f * (i - 4), 0, 3.6f - 0.35f * std::abs(i - 4)}, 0.7f, i);
  }

  // Podium, street and cars share one mesh, so all of it is drawn as a single view. The street is
  // raised by 0.01 and its dashes by 0.03, which keeps the flat layers from flickering.
  MeshBuilder mesh;
  mesh.Add(shapes::Cylinder(2.1f, 0.3f, 0.1f, 36), palette::kPurple)
      .Add(shapes::Cylinder(1.8f, kPodiumHeight, 0.1f, 36), palette::kYellow)
      .Add(shapes::Plane({80, 3.6f}), Rgb(0x8792B0), {.position = {0, 0.01f, 8}});
  for (int i = -12; i <= 12; ++i)
    mesh.Add(shapes::Plane({0.9f, 0.2f}), palette::kCream, {.position = {1.8f * i, 0.03f, 8}});
  // Even cars take the lane at z 7.2 and odd ones that at 8.7, facing opposite ways on a street
  // centred on 8.
  for (int i = 0; i < 4; ++i) {
    const Mat4 pose =
        Compose({6.2f * i - 9.2f, 0, 7.2f + 1.5f * (i % 2)}, Euler(0, i % 2 ? -90 : 90, 0), Vec3(0.45f));
    // Parts are placed on the car first and then with the car on the street, so pose has to be on
    // the left.
    mesh.Append(CarBody(kToyPaints[i])->Data(), pose)
        .Append(CarCabin(kToyPaints[i])->Data(), pose * Compose(kCarCabinPlace));
    for (const Vec3& axle : kCarAxles) mesh.Append(CarWheel()->Data(), pose * Compose(axle));
  }
  AddMesh(town, "Street", mesh.Build(), {.rim = 0.2f});

  // The camera aims at the middle of the pet: 0.5 of podium plus half of 3.3 is 2.15.
  Object& eye = NewObject("Camera").SetPosition({0, 3.9f, -11}).LookAt(2.15f * kUp);
  eye.Add<Camera>().field_of_view = 44;
  eye.Add<CameraFit>();
}

void AddPreview(UISelect& ui) {
  // A yaw of 180 would face the camera squarely; the other 25 degrees show the pet a little from
  // the side.
  Object& pet = NewObject("Preview").SetPosition(kPodiumHeight * kUp).SetRotation(Euler(0, 205, 0));
  Buddy& buddy = games::AddBuddy(pet, HeroLook(), kPetHeight);
  // AddBuddy must come first, as the Figure read here is on the pet only after it.
  const Figure& figure = *pet.Get<Figure>();
  OfferSkins(figure);
  ui.Render = figure.BodyView();
  const auto react = [&](Event<>& event, void (Buddy::*act)(), Effect effect, const char* sound) {
    // Subscribing on behalf of buddy ties the reaction to it. The handler outlives this function,
    // so it copies act, effect and sound and refers only to the buddy itself.
    event.Subscribe(buddy, [&buddy, act, effect, sound] {
      (buddy.*act)();
      games::Burst(effect, buddy.Head(), 1.6f);
      games::PlaySound(sound);
    });
  };
  react(ui.stepped, &Buddy::Hop, Effect::kSparkles, "sparkle");
  react(ui.bought, &Buddy::Cheer, Effect::kConfetti, "buy");
  react(ui.selected, &Buddy::Hop, Effect::kHearts, "equip");
}

void AddTiles(Wardrobe& wardrobe, Object& area) {
  Object& row = AddRow(area, "Skins", Place::Top(150, 180), 22);
  // Needs wardrobe.ui to be set already. The tiles must be added in the order of the skins,
  // because Wardrobe finds a skin by its place in the list.
  for (int skin = 0; skin < wardrobe.ui->DinoNumber; ++skin) {
    Object& tile = theme::Card(row, "Skin", Place::Sized(140, 140)).object();
    theme::Illustration(tile, "Face", Place::Fill(8),
                        Portrait(HeroLook(), {.pixels = 128, .skin = skin, .closeness = 0.9f}));
    const Place corner = Place::At(anchor::kBottomRight, {14, -14}, Vec2(64));
    theme::Illustration(tile, "Lock", corner, Icon("lock"));
    theme::Illustration(tile, "Tick", corner, Icon("yes"));
    wardrobe.tiles.emplace_back(tile);
  }
}

// One button, which buys or selects.
Button& AddSelectButton(UISelect& ui, Object& row) {
  Button& select = theme::WideButton(row, "Select", Place::Sized(460, 160), {}, {});
  Object& button = select.object();
  // The state text and the price take up the same space, so they are meant to be shown in turn.
  // UISelect gets a handle to each.
  const Place words = Place::Fill({140, 20, 30, 10});
  // This icon is only a start; Wardrobe finds the child by its name and sets the right one every
  // frame.
  theme::Illustration(button, "Emblem", Place::At(anchor::kLeft, {36, 6}, Vec2(96)), Icon("yes"));
  ui.StateText = theme::Headline(button, "StateText", words, {}, 66);
  ui.BuyState = AddWidget(button, "BuyState", words).object();
  theme::Headline(*ui.BuyState, "Price", Place::Fill({0, 0, 100, 0}), std::to_string(UISelect::kPrice));
  theme::Illustration(*ui.BuyState, "Coin", Place::At(anchor::kRight, {-10, 0}, Vec2(96)), Icon("coin"));
  return select;
}

// The choice makes the click, except where that would be cut short by a change of scene.
void Wire(Button& button, UISelect& ui, void (UISelect::*handler)()) {
  // A new handler that leaves the scene has to be added to this test, or its click will be cut
  // off.
  button.sounds = handler == &UISelect::EnterGame || handler == &UISelect::BackToZorith;
  OnClick(button, ui, handler);
}

void AddNoCoinPanel(Wardrobe& wardrobe, Object& canvas, const std::string& reward) {
  UISelect& ui = *wardrobe.ui;
  // The panel has no closing button of its own, so that the one below sends every dismissal
  // through HideNoCoin.
  const theme::Panel panel =
      theme::AddPanel(canvas, "NoCoinPanel", "Not enough coins", {860, 780}, {.closable = false});
  ui.NoCoinPanel = panel.root;
  panel.root.Add<Speaker>(Sound("denied"), Speaker::kOnce);
  theme::Illustration(panel.body, "Coin", Place::At(anchor::kTop, {0, -20}, Vec2(280)), Icon("coin"));
  Object& row = AddRow(panel.body, "Buttons", Place::Bottom(260, 30), 60);
  Wire(theme::IconButton(row, "Close", theme::kLarge, Icon("close"), palette::kRed, "Close"), ui,
       &UISelect::HideNoCoin);
  Button& ad = theme::IconButton(row, "WatchAd", theme::kLarge, Icon("video_ad"), palette::kGreen, reward);
  Wire(ad, ui, &UISelect::AdsClick);
  wardrobe.ad_buttons.emplace_back(ad);
}

void AddInterface(UISelect& ui) {
  Object& canvas = NewCanvas();
  Wardrobe& wardrobe = canvas.Add<Wardrobe>();
  // Comes before AddTiles and AddNoCoinPanel, which both reach UISelect through the wardrobe.
  wardrobe.ui = ui;
  Object& area = app::AddSafeAreaWithoutBanner(canvas);
  Wire(theme::IconButton(area, "Back", theme::Corner(anchor::kTopLeft, Place::Sized(132, 132)), Icon("home")),
       ui, &UISelect::BackToZorith);
  ui.CoinText = theme::Counter(area, "Coins", theme::Corner(anchor::kTopRight, theme::kCounter, {0, -12}),
                               Icon("coin"));
  AddTiles(wardrobe, area);
  Wire(theme::IconButton(area, "Previous", Place::Sized(160, 160, {-430, -40}), Icon("arrow_left")), ui,
       &UISelect::PreviousDino);
  Wire(theme::IconButton(area, "Next", Place::Sized(160, 160, {430, -40}), Icon("arrow_right")), ui,
       &UISelect::NextDino);

  // The same text goes on both ad buttons, here and on the panel for too few coins, so they
  // promise the same reward.
  const std::string reward = fmt::format("+{}", UISelect::kAdReward);
  Object& row = AddRow(area, "Choices", Place::Bottom(260, 50), 44);
  Button& ad =
      theme::IconButton(row, "FreeCoins", Place::Sized(170, 170), Icon("video_ad"), palette::kPurple, reward);
  Wire(ad, ui, &UISelect::AdsClick);
  wardrobe.ad_buttons.emplace_back(ad);
  Button& select = AddSelectButton(ui, row);
  Wire(select, ui, &UISelect::SelectClick);
  wardrobe.button = select.object().Get<Plate>();
  Button& play = AddPlayButton(row, Place::Sized(250, 250));
  Wire(play, ui, &UISelect::EnterGame);
  // After 6 idle seconds the hand points at the play button. A single point makes it a tap, not a
  // push.
  AddHandHint(canvas, [&play] { return std::vector{ScreenPoint(play.object())}; }).idle_seconds = 6;
  AddNoCoinPanel(wardrobe, canvas, reward);
}

void Build() {
  Object& root = NewObject("Choice");
  UISelect& ui = root.Add<UISelect>();
  ui.AudioSet = root.Add<Speaker>();
  ui.ClickClip = Sound("click");
  games::AddMusic(root, "music_stomp");
  AddBackdrop();
  AddPreview(ui);
  // Comes last, when UISelect already has its speaker and click sound and the preview listens to
  // its events.
  AddInterface(ui);
}

}  // namespace

// Only hands over Build, which runs when the scene is opened.
SceneRecipe SelectScene() { return {Build}; }

}  // namespace scenes::city
