/*
 * Builds the walk scene's pop-up panels and stores their roots in the HUD's fields. A Sheet lays
 * out a titled panel with a picture and a column of buttons; Offer adds a button tied to a method
 * of the HUD, and Root hands over the finished object. BackKey reads those fields each frame, so
 * it is added after they are set.
 */
#include "scenes/walk/walk_panels.h"

#include "app/screens/hub/ui_more_games.h"
#include "app/services/player_prefs_key.h"
#include "platform/input/input.h"
#include "platform/ui/theme.h"
#include "scenes/outdoor/hub_panels.h"

namespace scenes {

using namespace platform;
using world::UIWalkScene;

namespace {

// A panel whose parts stand in a column under a picture.
class Sheet {
 public:
  // With no close call the panel gets no close button, and the body returns before it touches one.
  // column_ is built from panel_.body, so panel_ must stay declared above it.
  Sheet(UIWalkScene& hud, const char* name, Wording title, const char* icon, float height,
        std::function<void()> close)
      : hud_(hud),
        panel_(theme::AddPanel(hud.object(), name, std::move(title), {820, height},
                               {.closable = close != nullptr})),
        column_(AddColumn(panel_.body, "Parts", Place::Fill(), theme::kGap)) {
    theme::Illustration(column_, "Picture", Place::Sized(210, 210), Icon(icon));
    if (!close) return;
    panel_.close->object().SetName(std::string("Close") + name);
    // What AddPanel subscribed is dropped, so that a press runs only the caller's close.
    panel_.close->clicked.Clear();
    panel_.close->clicked.Subscribe(hud, std::move(close));
  }

  // The button's call binds the HUD and not this Sheet, so a Sheet may be a temporary that is gone
  // once Root has been read.
  Sheet& Offer(const char* name, const char* icon, Wording text, Color color, void (UIWalkScene::*call)()) {
    theme::WideButton(column_, name, theme::kWide, Icon(icon), std::move(text), color)
        .clicked.Subscribe(hud_, std::bind_front(call, &hud_));
    return *this;
  }

  Object& Root() const { return panel_.root; }
  Object& Column() const { return column_; }

 private:
  UIWalkScene& hud_;
  theme::Panel panel_;
  Object& column_;
};

Object& AddDiedPanel(Object& canvas) {
  Object& root = AddWidget(canvas, "DiedPanel").object().SetActive(false);
  Widget& card = AddWidget(root, "Card", Place::Sized(800, 400, {0, 260}));
  theme::Illustration(card.object(), "Picture", Place::Top(230), Icon("sad"));
  theme::Headline(card.object(), "Text", Place::Bottom(160), Term("Oh no!"), 120);
  root.Add<Popup>().card = card;
  return root;
}

Object& AddGameOverPanel(UIWalkScene& hud) {
  // Without a close call the player has to pick one of the buttons. The price is turned to text
  // once, when the panel is built.
  Sheet sheet(hud, "GameOverPanel", Term("Keep going?"), "heart", 940, nullptr);
  sheet
      .Offer("BuyContinue", "coin", std::to_string(app::PlayerPrefsKey::RestartCoin), palette::kGreen,
             &UIWalkScene::BuyContinue)
      .Offer("AdContinue", "video_ad", Term("Free"), palette::kBlue, &UIWalkScene::WatchAdsToContinue);
  Object& row = AddRow(sheet.Column(), "Others", Place::Sized(580, 150), 50);
  theme::IconButton(row, "GoHome", theme::kMedium, Icon("home")).clicked.Subscribe(hud, [&hud] {
    hud.GoZorithScene();
  });
  theme::IconButton(row, "MoreGames", theme::kMedium, Icon("apps"), palette::kPurple)
      .clicked.Subscribe(hud, [&hud] { hud.ShowPanel("MorePanel"); });
  return sheet.Root();
}

// The back key asks whether to leave. On the no-coin panel the HUD answers it itself, earlier in the frame.
class BackKey : public Component {
 public:
  void OnFrame() override {
    UIWalkScene& hud = *object().Get<UIWalkScene>();
    // The exchange stores this frame's state and yields the last frame's. If the HUD has just
    // closed the no-coin panel on this key press, the old value is still true and the exit panel
    // stays shut. It must run before the return below, or the stored state would go stale.
    const bool answered = std::exchange(out_of_coins_, hud.NoCoinPanel->IsActive());
    if (!Service<Input>().KeyPressed(Key::kEscape) || answered || Time::Scale() == 0) return;
    hud.ExitPanel->IsActive() ? hud.HideExitPanel() : hud.ShowExitPanel();
  }

 private:
  bool out_of_coins_ = false;
};

}  // namespace

void AddWalkPanels(UIWalkScene& hud) {
  hud.DiedPanel = AddDiedPanel(hud.object());
  hud.GameOverPanel = AddGameOverPanel(hud);
  // Closing the no-coin panel leads back to the choice to go on, not into the game.
  const auto back_to_game_over = [&hud] {
    hud.HidePanel("NoCoinPanel");
    hud.ShowGameOverPanel();
  };
  hud.NoCoinPanel =
      Sheet(hud, "NoCoinPanel", Term("Not enough coins"), "coin", 600, back_to_game_over)
          .Offer("NoCoinAd", "video_ad", Term("Free"), palette::kBlue, &UIWalkScene::WatchAdsToContinue)
          .Root();
  hud.RatePanel =
      Sheet(hud, "RatePanel", Term("Rate_Title"), "smile", 780, [&hud] { hud.HidePanel("RatePanel"); })
          .Offer("Rate", "star", Term("Rate_Rate"), palette::kGreen, &UIWalkScene::Rate)
          .Offer("Share", "share", Term("Photo_Share"), palette::kBlue, &UIWalkScene::Share)
          .Root();
  hud.ExitPanel = Sheet(hud, "ExitPanel", Term("Exit_Title"), "dino", 780, [&hud] { hud.HideExitPanel(); })
                      .Offer("ExitHome", "home", Term("Home"), palette::kOrange, &UIWalkScene::GoZorithScene)
                      .Offer("Exit", "exit", Term("Exit_Leave"), palette::kRed, &UIWalkScene::Exit)
                      .Root();
  hud.MorePanel = AddMoreGamesPanel(hud.object());
  hud.MorePanel->Get<app::UIMoreGames>()->IsShowAds = false;
  hud.object().Add<BackKey>();
}

}  // namespace scenes
