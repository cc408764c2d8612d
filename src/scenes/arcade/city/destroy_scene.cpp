/*
 * Puts together the playable round: physics, sounds, the town with its toys, the creature, and the
 * interface over them. Build registers the templates first, then makes the UIDestroyScene
 * component, then the town, and last the interface, which needs both that component and the
 * creature. The interface hands its panels and labels to UIDestroyScene and sends button clicks to
 * its methods. Tally reads the clock and the coin balance back every frame, so no other code here
 * has to push those numbers.
 */
#include "app/services/layout/ui_position.h"
#include "app/services/player_prefs_key.h"
#include "art/sound/sounds.h"
#include "minigames/arcade/city/audio_manager.h"
#include "minigames/arcade/city/mission_manager.h"
#include "minigames/arcade/city/ui_destroy_scene.h"
#include "minigames/arcade/city/ui_select.h"
#include "minigames/common/hand_hint.h"
#include "minigames/common/hud.h"
#include "minigames/common/timed_removal.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics.h"
#include "platform/ui/action_button.h"
#include "platform/ui/touch_controls.h"
#include "scenes/arcade/city/city_scenes.h"
#include "scenes/arcade/city/hero.h"
#include "scenes/arcade/city/parts.h"
#include "scenes/games/dressing.h"
#include "scenes/games/result.h"

namespace scenes::city {

using namespace platform;

using namespace minigames;
using namespace minigames::DestroySpace;
using app::PlayerPrefsKey;

namespace {

constexpr char kMusic[] = "music_stomp";
constexpr float kGravity = 22;  // toys this size would seem to float at the usual

// Shows the time that is left on a bar, the balance, and what this round has added to it.
class Tally : public Component {
 public:
  Handle<UIDestroyScene> game;
  Handle<Plate> time;
  Handle<Label> balance, earned;

 private:
  void OnStart() override {
    // Takes the full length of the round from the clock, so this must run before the clock has
    // moved.
    seconds_ = game->GameTime;
    opening_balance_ = PlayerPrefsKey::GetGameCoins();
  }

  void OnFrame() override {
    // The extra 1 keeps the bar a step ahead of the clock. In a round of 60 it is still full at
    // 59, and at 0 it shows 1/60 rather than nothing.
    time->fill = Clamp01((game->GameTime + 1) / seconds_);
    ShowNumber(balance, PlayerPrefsKey::GetGameCoins());
    // Earnings are the change in the balance since the start, so anything that alters the balance
    // in between counts too. The label sits on the result panel and is kept up to date before that
    // panel is needed.
    ShowNumber(earned, PlayerPrefsKey::GetGameCoins() - opening_balance_);
  }

  float seconds_ = 1;
  int opening_balance_ = 0;
};

// Hangs below the coin counter, and rises into it.
void BuildCoinPopUp(Object& pop_up) {
  // The whole life of the pop-up: the removal, the rise and the final shrink are all timed from
  // it. The badge grows for 0.25 s, and shrinks from 0.65 s to reach nothing at 0.9 s, just as it
  // is removed.
  constexpr float kSeconds = 0.9f;
  pop_up.Add<Widget>().SetPlace(Place::At(anchor::kTopRight, {}, {}));
  pop_up.Add<TimedRemoval>(kSeconds);
  // The random place keeps several coins won at once from covering each other.
  Object& badge =
      AddWidget(pop_up, "Badge",
                Place::Sized(260, 130, {Rng().Range(-330.0f, -20.0f), Rng().Range(-420.0f, -200.0f)}))
          .object();
  theme::Illustration(badge, "Coin", Place::At(anchor::kLeft, {}, Vec2(125)), Icon("coin"));
  theme::Headline(badge, "Amount", Place::At(anchor::kRight, {}, Vec2(135)),
                  fmt::format("+{}", MissionManager::kCoins), 96)
      .color = palette::kYellow;
  TweenScale(badge.SetLocalScale(0), Vec3(1.2f), 0.25f).Easing(Ease::kOutBack);
  TweenLocalPosition(badge, 40.0f * kUp, kSeconds).Easing(Ease::kInQuad);
  TweenScale(badge, Vec3(0), 0.25f).Delay(kSeconds - 0.25f);
  PlayOnce(art::Sound("coin"), 0.7f);
}

// The hand pushes the stick for a player who stands still.
void AddControls(Object& canvas, Object& hud, PlayerMove& hero) {
  Object& holder = AddWidget(hud, "Controls").object();
  Service<TouchControls>().Govern(holder);
  Stick& stick =
      theme::AddStick(holder, "Stick", theme::Corner(anchor::kBottomLeft, Place::Sized(370, 370), {10, 30}));
  Button& dash = theme::IconButton(holder, "Dash",
                                   theme::Corner(anchor::kBottomRight, Place::Sized(270, 270), {-20, 70}),
                                   Icon("bolt"), palette::kRed);
  dash.sounds = false;
  dash.object().Add<ActionButton>(PlayerMove::kDashButton);
  // The hint asks again as it goes, and no points means no hand. Otherwise the two points lead
  // from the middle of the stick to its upper edge. The stick and the hero are held by reference,
  // so both must outlive the hint.
  AddHandHint(canvas, [&stick, &hero]() -> std::vector<Vec2> {
    if (!stick.IsLive() || hero.object().Get<Animator>()->GetBool("Move")) return {};
    const Rect rect = WidgetOf(stick).ScreenRect();
    return {rect.Center(), {rect.Center().x, rect.max.y}};
  });
}

void AddInterface(UIDestroyScene& game, PlayerMove& hero) {
  Object& canvas = NewCanvas("CanvasMain");
  Tally& tally = canvas.Add<Tally>();
  tally.game = game;

  // Starts inactive, and the stick and dash button are inside it, so they stay hidden with it.
  // Tally is on the canvas instead and does not depend on this panel being shown.
  Object& common = app::AddSafeAreaWithoutBanner(canvas).SetName("CommonPanel").SetActive(false);
  game.CommonPanel = common;
  Button& pause = theme::IconButton(common, "Pause", theme::Corner(anchor::kTopLeft, Place::Sized(132, 132)),
                                    Icon("pause"));
  OnClick(pause, game, &UIDestroyScene::PauseMenu);
  tally.time = theme::ProgressBar(common, "Time", Place::At(anchor::kTop, {-50, -62}, {470, 76}),
                                  palette::kGreen, Icon("clock"));
  game.TimeText = AddBarText(*tally.time, "TimeText");
  tally.balance = theme::Counter(
      common, "Coins", theme::Corner(anchor::kTopRight, Place::Sized(270, 96), {0, -16}), Icon("coin"));
  AddControls(canvas, common, hero);

  const PausePanel paused = AddPausePanel(canvas);
  game.PausePanel = paused.root;
  paused.restart.object().SetActive(false);
  OnClick(paused.resume, game, &UIDestroyScene::PauseResume);
  OnClick(paused.leave, game, &UIDestroyScene::PauseExit);
  pause.sounds = paused.resume.sounds = false;  // the game clicks for these

  // UISelect counts skins from 1 but the portrait counts from 0, hence the - 1.
  const ResultPanel over =
      games::AddGameResult(canvas, HeroLook().name, UISelect::Chosen() - 1, "win", Icon("coin"));
  game.OverPanel = over.root;
  // The score line is put to use for the coins earned in this round; the panel's own coins and
  // best lines are hidden and the score line is moved.
  tally.earned = over.score;
  over.coins.object().Parent()->SetActive(false);
  over.best.object().Parent()->SetActive(false);
  over.score.object().Parent()->Get<Widget>()->SetAnchoredPosition({0, -510});
  OnClick(over.again, game, &UIDestroyScene::OverRestart);
  OnClick(over.leave, game, &UIDestroyScene::OverExit);
}

void Build() {
  SetGravity(-kGravity * kUp);
  OfferEffects();
  Service<TemplateLibrary>().Add("Prefabs/UI/AddCoin", {"AddCoin", BuildCoinPopUp});

  Object& root = NewObject("Game");
  root.Add<AudioManager>().AudioSet = root.Add<Speaker>();
  // Set before AddMusic is given the root, so this is surely the speaker added above.
  root.Get<Speaker>()->volume = 0.6f;  // a crash sets off many sounds at once
  games::AddMusic(root, kMusic);
  UIDestroyScene& game = root.Add<UIDestroyScene>();
  game.ClickAudio = art::Sound("click");

  AddTownGround();
  FurnishTown(MakeToys());
  // AddHero runs before the body of AddInterface, which needs the creature for its hand hint.
  AddInterface(game, AddHero());
}

}  // namespace

// Nothing is built here; the recipe only carries Build for whoever opens the scene.
SceneRecipe DestroyScene() { return {Build}; }

}  // namespace scenes::city
