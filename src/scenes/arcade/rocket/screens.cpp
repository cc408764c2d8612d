/*
 * Builds the flight's whole interface on one canvas: hint, start screen, HUD, tutorial, continue
 * offer, pause, result and shop. AddScreen makes each full screen as a group that is either shown
 * or hidden, and most builders store it in the GUIManager, which can then bring it up later.
 * Buttons are bound straight to the ship, the GUIManager or small helper components, so gui.ship
 * must be set before AddScreens runs.
 */
#include "app/services/ads/ads.h"
#include "minigames/arcade/rocket/economy.h"
#include "minigames/common/hand_hint.h"
#include "platform/device/preferences.h"
#include "scenes/arcade/rocket/parts.h"
#include "scenes/games/result.h"

namespace scenes::rocket {

using namespace minigames;
using namespace minigames::rocket;
using namespace platform;

namespace {

// Greys the button beside it while there is no ad to watch.
class NeedsAd : public Component {
  // Asks again on each frame, since an ad can become ready while the offer is already open. It
  // needs a Button on the same object.
  void OnFrame() override { object().Get<Button>()->SetInteractable(app::IsRewardedAdReady()); }
};

void AddHint(Object& canvas, Handle<ShipController> ship) {
  // The handle is captured by value and tested first, so the hint survives the ship's destruction.
  // An empty list means there is nothing to point at; otherwise the hand goes 4.8 world units
  // above the ship, converted to screen coordinates.
  AddHandHint(canvas, [ship]() -> std::vector<Vec2> {
    if (!ship || !ship->TakesTaps()) return {};
    return {ScreenPoint(ship->object().Position() + Vec3(0, 4.8f, 0))};
  }).idle_seconds = 1.5f;
}

void AddFlightHud(Object& canvas, GUIManager& gui) {
  const Hud hud = AddHud(canvas, {.exit_icon = Icon("pause"), .score_icon = {}, .best_icon = {}});
  hud.exit.object().SetName("Pause");
  OnClick(hud.exit, gui, &GUIManager::ShowPause);
  hud.coins->object().Add<MoneyUpdater>();
  gui.totalHeightHUDLabel = theme::Counter(
      hud.root, "Height", Place::At(anchor::kTop, {-30, -38}, {400, 104}), Icon("rocket"), HeightText(0));
  Object& fill = AddHudBar(hud, "Gas", Icon("fuel")).object().SetName("FillImage");
  // The control belongs on the fill's parent, not on the fill image itself.
  gui.gasBar = fill.Parent()->Add<UIFillBarControl>();
}

void AddTapAnywhere(Object& canvas, GUIManager& gui) {
  UIScreenDisplay& screen = AddScreen(canvas, "TapAnywhere", true);
  gui.tapAnywherePanel = screen;
  // The button covers the whole screen and calls the same method as the visible play button, so a
  // tap beside the button starts the flight too.
  Button& anywhere = screen.object().Add<Button>();
  anywhere.squashes = false;
  OnClick(anywhere, *gui.ship, &ShipController::CanPlay);
  Button& play = AddPlayButton(screen.object(), Place::At({0.5f, 0.6f}, {}, Vec2(250)));
  OnClick(play, *gui.ship, &ShipController::CanPlay);
  // Only the play button counts as the content; the tap area around it stays outside.
  screen.content = play.object();
}

void AddLesson(Object& column, const std::vector<Sprite>& pictures) {
  Object& well = theme::Well(column, "Lesson", Place::Sized(740, 190)).object();
  Object& row = AddRow(well, "Pictures", Place::Fill(), 22);
  for (const Sprite& picture : pictures) theme::Illustration(row, "Picture", Place::Sized(150, 150), picture);
}

void AddTutorial(Object& canvas) {
  // Shown from the start only while the preferences hold nothing under TutorialShow's key.
  UIScreenDisplay& screen = AddScreen(canvas, "Tutorial", !Prefs().Has(TutorialShow::kKey));
  Object& memory = screen.object().AddChild("Memory");
  // The panel gets no close button, so it is left through the button below, which makes both calls
  // on the memory object.
  const theme::Panel panel = theme::AddPanel(screen.object(), "Lessons", "Fly to the moon!", {900, 1070},
                                             {.ribbon = palette::kBlue, .closable = false});
  panel.popup.margin.y = kClearOfBanner;
  screen.content = panel.root;
  Object& column = AddColumn(panel.body, "Column", Place::Top(640, 20), 24);
  AddLesson(column, {Icon("hand_tap"), Icon("rocket"), Icon("arrow_up"), Icon("moon")});
  AddLesson(column, {Icon("coin"), Icon("egg"), Icon("fuel"), Icon("thumb_up")});
  AddLesson(column, {"minigames/rock.svg", Icon("warning")});
  Button& understood = theme::IconButton(
      panel.body, "Understood", Place::At(anchor::kBottom, {0, 14}, Vec2(210)), Icon("yes"), palette::kGreen);
  OnClick(understood, memory.Add<TutorialShow>(), &TutorialShow::DontShow);
  OnClick(understood, memory.Add<SetUI>(), &SetUI::SetTutorialState);
}

void AddOffer(Object& canvas, GUIManager& gui) {
  gui.adsPanel = AddScreen(canvas, "Offer");
  const Question offer = AddContinueOffer(gui.adsPanel->object());
  DroviaAdsShow& buttons = gui.adsPanel->object().Add<DroviaAdsShow>();
  Wire(offer, gui.adsPanel->content, buttons, &DroviaAdsShow::OnShowAds, &DroviaAdsShow::OnCancelAds);
  // Only the accepting button depends on an ad; declining works at any time.
  offer.yes.object().Add<NeedsAd>();
}

void AddPause(Object& canvas, GUIManager& gui) {
  gui.PausePanel = AddScreen(canvas, "PauseScreen");
  const PausePanel panel = AddPausePanel(gui.PausePanel->object());
  gui.PausePanel->content = panel.root;
  Pause& pause = gui.PausePanel->object().Add<Pause>();
  pause.gui = gui;
  OnClick(panel.resume, pause, &Pause::Cancel);
  OnClick(panel.leave, pause, &Pause::Exit);
  panel.leave.object().SetName("EndFlight");
  // The shared pause panel comes with a restart button. This game offers only resuming or ending
  // the flight, so the button is removed.
  panel.restart.object().Destroy();
}

void AddEnd(Object& canvas, GUIManager& gui) {
  gui.gameOverPanel = AddScreen(canvas, "End");
  const ResultPanel result =
      games::AddGameResult(gui.gameOverPanel->object(), kPilot, 0, "win", Icon("rocket"));
  // Sits on the GUI's object and not on the result screen; the panel's buttons reach it through
  // Wire.
  ButtonLoadScene& loader = gui.object().Add<ButtonLoadScene>();
  Wire(result, gui.gameOverPanel->content, {gui.current_score, gui.current_coin, gui.best_score}, loader,
       &ButtonLoadScene::Restart, &ButtonLoadScene::LoadScene);
  result.score.object().Parent()->SetName("CurrentScore");
  result.best.object().Parent()->SetName("BestScore");
  result.coins.object().Parent()->SetName("CurrentCoin");
  // The capture binds to the label itself, because the result struct is gone once this function
  // returns. Without a win the title stays "win" as passed above only if nothing else changes it.
  gui.won.Subscribe(result.title, [&title = result.title] { title.SetText("The moon!"); });

  // The shop opens from here, since another run begins with an empty wallet.
  UIScreenDisplay& shop = AddShop(canvas);
  Button& open =
      theme::IconButton(result.buttons, "Shop", theme::kLarge, Icon("cart"), palette::kPurple, "Shop");
  // Indices count from zero, so the shop becomes the second button in the row.
  open.object().SetSiblingIndex(1);
  open.clicked.Subscribe(shop, [&shop] {
    Time::SetScale(1);  // The preview needs time, which an exit from the pause leaves stopped.
    shop.Show();
  });
}

}  // namespace

UIScreenDisplay& AddScreen(Object& canvas, std::string name, bool shown) {
  Group& group = AddWidget<Group>(canvas, std::move(name));
  // The three settings must agree. A hidden screen stays in the canvas, and if it still blocked
  // the pointer, it would invisibly swallow the taps meant for the screens beneath it.
  group.alpha = shown ? 1 : 0;
  group.interactable = group.blocks_pointer = shown;
  return group.object().Add<UIScreenDisplay>();
}

void AddScreens(GUIManager& gui) {
  Object& canvas = NewCanvas();
  AddHint(canvas, gui.ship);
  AddTapAnywhere(canvas, gui);
  AddFlightHud(canvas, gui);
  AddTutorial(canvas);
  AddOffer(canvas, gui);
  AddPause(canvas, gui);
  AddEnd(canvas, gui);
}

}  // namespace scenes::rocket
