/*
 * Builds the block tapping game: the camera and jungle, the hero, the BlockManager with its
 * helpers and first rows, and then the canvas with its hint, play screen and result panel. The
 * manager's events carry points, time and the end of the game to the labels and the hero, while
 * buttons call back into the manager or the scene loader. The hero is made before the blocks,
 * whose templates refer to it, and the canvas comes last because its parts need the manager.
 */
#include "scenes/arcade/blocks/blocks_scene.h"

#include "minigames/arcade/blocks/block_behavior.h"
#include "minigames/arcade/rocket/game_serializer.h"
#include "minigames/arcade/rocket/gui_manager.h"
#include "minigames/common/camera_fit.h"
#include "minigames/common/hand_hint.h"
#include "platform/render/render.h"
#include "scenes/arcade/blocks/block_art.h"
#include "scenes/games/dressing.h"
#include "scenes/games/result.h"
#include "scenes/games/setting.h"

namespace scenes::blocks {

using namespace minigames;
using namespace minigames::blocks;
using namespace platform;

namespace {

constexpr char kHero[] = "Tric";
constexpr float kGround = -3.6f;
constexpr int kPointsPerCheer = 10;
constexpr float kResultDelay = 1.1f;  // lets the child see what went wrong

void AddSetting() {
  Object& object = NewObject("Camera").SetPosition({0, 1.15f, -20});
  Camera& camera = object.Add<Camera>();
  camera.field_of_view = 35.5f;
  camera.background = Rgb(0x7CD0FA);
  // Seen from lower down, the horizon lies below the rows, which then stand against the sky.
  constexpr float kDrop = 0.3f;
  // The shift belongs with the move below, which lowers the camera by 0.3 * 6.4 = 1.92, from y
  // 1.15 to -0.77. Both use kDrop, so that changing it moves the horizon without losing the
  // framing of the rows.
  camera.lens_shift = {0, -kDrop};
  // On a wide screen the HUD takes a larger share of the height, so the lens opens to keep the top row clear.
  object.Move(-kUp * kDrop * 6.4f).Add<CameraFit>().wide_screen_widening = 1.3f;
  games::AddMusic(object, "music_jungle");

  const games::Setting& jungle = games::Jungle();
  Object& country = NewObject("Country").SetPosition(kUp * kGround);
  games::AddCountry(country, jungle);
  games::PlantAt(country, jungle.trees, {{-5.2f, 7, 1}, {5.6f, 9, 1.2f}, {-9, 3, 0.9f}, {9, 4, 0.9f}});
  games::PlantAt(
      country, jungle.shrubs,
      {{-2.9f, -0.8f, 1}, {3, -0.6f, 1}, {-3.6f, 6, 1.3f}, {3.4f, 7, 1.3f}, {-6, 0, 1.3f}, {6.4f, 0, 1.3f}});
  games::PlantAt(
      country, jungle.trinkets,
      {{-1.9f, -2.4f, 1}, {-1.5f, 1, 1}, {2, -2.2f, 1.3f}, {1.7f, 2, 1}, {-4.6f, -2, 1}, {4.8f, -2, 1}});
  AddRack(kGround);
}

void AddHint(Object& canvas, BlockManager& game) {
  AddHandHint(canvas, [&game]() -> std::vector<Vec2> {
    // Points at the first breakable block found in row 0. After the game is over, or while no
    // block qualifies, the list is empty and there is nothing to point at.
    for (const BlockBehavior* block : game.object().AllInChildren<BlockBehavior>()) {
      if (!game.isGameOver && block->Row() == 0 && block->canBeBroken) return {ScreenPoint(block->object())};
    }
    return {};
  }).idle_seconds = 2.5f;
}

void AddPlayScreen(Object& canvas, BlockManager& game, rocket::ButtonLoadScene& loader) {
  const Hud hud = AddHud(canvas, {.coin_icon = {}});
  ShowNumber(hud.best, static_cast<int>(rocket::SavedAmount(kBestPointsKey)));
  // The label is copied out of `hud`, which is a local and gone by the time the event fires.
  game.CurrentPoints.Subscribe(hud.root, [score = hud.score](int points) { ShowNumber(score, points); });

  Plate& bar = AddHudBar(hud, "Time", Icon("clock"));
  Label& clock = AddBarText(bar, "Clock");
  // `full` is the time left at this moment, so the manager must hold its whole playing time before
  // this runs. With 30 at the start and 15 left, the bar is half full. What is captured by
  // reference are objects of the scene, not locals of this function.
  game.TimeLabel.Subscribe(bar, [&, full = game.currentTime](const std::string& text) {
    clock.SetText(text);
    bar.fill = game.currentTime / full;
  });

  Label& prompt =
      theme::Headline(hud.root, "Prompt", Place::Span({0, 0.6f}, {1, 0.7f}), "Tap the fruit!", 84);
  game.CheckShowTutorial.Subscribe(prompt, [&prompt] { prompt.object().SetActive(false); });

  const Question question = AddExitQuestion(canvas);
  // Time stands still while the question is open, and runs again when it is answered with no.
  const auto ask = [&root = question.root](bool shown) {
    root.SetActive(shown);
    Time::SetScale(shown ? 0 : 1);
  };
  hud.exit.clicked.Subscribe(game, [ask] { ask(true); });
  question.no.clicked.Subscribe(game, [ask] { ask(false); });
  question.yes.clicked.Subscribe(game, [&] {
    game.OnGameOver();
    loader.LoadScene();
  });
}

void AddResultScreen(Object& canvas, BlockManager& game, rocket::ButtonLoadScene& loader) {
  const ResultPanel result = games::AddGameResult(canvas, kHero);
  result.coins.object().Parent()->SetActive(false);
  game.TotalScore.Subscribe(result.root, [result](int points) { ShowNumber(&result.score, points); });
  game.UpdateBestScore.Subscribe(result.root, [result](int points) { ShowNumber(&result.best, points); });
  // The panel opens kResultDelay seconds after the event, while the two subscriptions above fill
  // in its numbers as soon as they arrive.
  game.ShowBestScore.Subscribe(result.root, [&game, result] {
    game.After("Result", kResultDelay, [result] { result.root.SetActive(true); });
  });
  OnClick(result.again, loader, &rocket::ButtonLoadScene::Restart);
  OnClick(result.leave, loader, &rocket::ButtonLoadScene::LoadScene);
}

void Build() {
  // The exit question stops time, and its yes button does not start it again here, so each build
  // sets the scale back to 1.
  Time::SetScale(1);
  AddSetting();
  Object& stand = NewObject("Hero").SetPosition({0, kGround, -0.6f}).SetRotation(Euler(0, 188, 0));
  games::Buddy& hero = games::AddBuddy(stand, art::FindLook(kHero, art::Quality::kPet), 2.5f);

  BlockManager& game = NewObject("BlockCreator").Add<BlockManager>();
  game.colors = {Rgb(0x7CD0FA), Rgb(0x8FE0F0), Rgb(0xFFC9A0), Rgb(0xD9B3FF)};
  game.audio_player = NewObject("AudioPlayer").Add<Speaker>();
  game.twitter_share = NewObject("TwitterShare").Add<rocket::ShareTwitter>();
  game.CurrentPoints.Subscribe(hero, [&hero](int points) {
    // Hearts come at 10, 20, 30 and so on. The test looks at the total itself, so a step that
    // jumps from 9 to 11 passes without a cheer.
    if (points % kPointsPerCheer != 0) return;
    games::Burst(art::Effect::kHearts, hero.Head(), 1.6f);
    games::PlaySound("yum");
  });
  AddBlocks(game, hero);

  Object& gui = NewObject("GUIManager");
  gui.Add<rocket::GUIManager>();
  rocket::ButtonLoadScene& loader = gui.Add<rocket::ButtonLoadScene>();
  Object& canvas = NewCanvas();
  AddHint(canvas, game);
  AddPlayScreen(canvas, game, loader);
  AddResultScreen(canvas, game, loader);
}

}  // namespace

// Names the hero and the music that Build uses; changing either in the scene means changing it
// here too.
SceneRecipe BlocksScene() { return games::RecipeOf(Build, {.pets = {kHero}, .sounds = {"music_jungle"}}); }

}  // namespace scenes::blocks
