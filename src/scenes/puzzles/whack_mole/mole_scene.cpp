/*
 * Builds the whack-a-mole scene: an orchard with nests, a mother dinosaur who watches, a mallet,
 * the HUD and the panels. GameManager holds the state of play, the HUD's score object holds the
 * points and coins, and the hammer reports hits through its struck event. An animation graph on
 * the canvas switches the start prompt and the "Go!" sign by object name. Build has to add the HUD
 * before the mallet, because the hammer takes over the score manager that the HUD creates.
 */
#include "art/props/props.h"
#include "art/sound/sounds.h"
#include "minigames/common/camera_fit.h"
#include "minigames/common/hand_hint.h"
#include "minigames/puzzles/whack_mole/game_manager.h"
#include "platform/device/screen.h"
#include "scenes/games/buddy.h"
#include "scenes/games/dressing.h"
#include "scenes/games/result.h"
#include "scenes/games/setting.h"
#include "scenes/puzzles/puzzle_scenes.h"
#include "scenes/puzzles/whack_mole/nests.h"

namespace scenes::puzzles {
namespace {

using namespace games;
using namespace minigames;
using namespace minigames::WhackMole;
using namespace platform;

constexpr char kMother[] = "Rex";
constexpr int kMotherSkin = 5;
constexpr char kMusic[] = "music_bounce";

// Looks down from the negative z side, so nests with a smaller z are nearer to the player and
// lower on the screen.
CameraController& AddCamera() {
  Object& object = NewObject("Camera").SetPosition({0, 11.5f, -16.4f}).LookAt({0, 0.3f, -0.4f});
  Camera& camera = object.Add<Camera>();
  camera.field_of_view = 43;
  // Anything closer than 2 units is cut off. The nearest nests are about 16 units away, so nothing
  // in play is lost and depth precision is not spent on empty space.
  camera.near_plane = 2;
  object.Add<CameraFit>();
  return object.Add<CameraController>();
}

void AddNursery() {
  Object& land = NewObject("Nursery");
  AddCountry(land, Orchard());
  PlantAt(land, Jungle().trees,
          {{-4.6f, 7, 0.55f},
           {4.8f, 7.5f, 0.7f},
           {-8.5f, 3, 0.55f},
           {9, 2.5f, 0.55f},
           {11, 10, 0.7f},
           {-11, 11, 0.6f}});
  PlantAt(land, Orchard().trees,
          {{-1.8f, 15, 0.6f},
           {3.2f, 16, 0.65f},
           {-7, 15, 0.6f},
           {8, 17, 0.6f},
           {-14, 17, 0.7f},
           {14, 16, 0.7f},
           {0.5f, 22, 0.7f},
           {-5.5f, 23, 0.7f},
           {6, 24, 0.7f}});
  PlantAt(land, Jungle().shrubs,
          {{-2.7f, -8.6f, 1.2f}, {2.9f, -8.4f, 1.1f}, {-3.4f, 5, 1.5f}, {3.6f, 5.2f, 1.4f}},
          art::Detail::kClose);
  PlantAt(land, Orchard().shrubs,
          {{-5.2f, -0.5f, 1.4f},
           {5, -3.5f, 1.4f},
           {5.4f, 1.2f, 1.6f},
           {-7.4f, -5.5f, 1.1f},
           {-4.6f, 2.5f, 1.2f},
           {7.2f, -6, 1.6f},
           {-2.6f, 10, 2},
           {2.6f, 10.5f, 1.8f},
           {0, 11.5f, 2},
           {-8, -2.5f, 1.6f},
           {7.5f, 6, 1.6f},
           {-7.2f, 7, 2}});
  std::vector<Vec3> flowers = {{-1.1f, -3.5f, 1},   {1.1f, 0, 1},        {3.4f, -3.4f, 1.2f},
                               {-3.5f, 0, 1.2f},    {1.2f, -7.4f, 1.2f}, {-0.9f, -7.8f, 1.3f},
                               {0.3f, -8.8f, 1.2f}, {3.7f, 0.2f, 1.2f},  {-3.4f, -3.4f, 1.1f}};
  // The fixed seed scatters the flowers the same way each time the scene is built.
  Random random(5);
  // Even indices go left and odd ones right, at least 4 units from the middle, which leaves the
  // columns of nests at x from -2.2 to 2.2 clear.
  for (int i = 0; i < 20; ++i)
    flowers.emplace_back((i % 2 ? 1 : -1) * random.Range(4.0f, 10.0f), random.Range(-7.0f, 7.0f), 1.5f);
  PlantAt(land, Orchard().trinkets, flowers);
  int variant = 0;
  // The eggs lie on a slight slant: x = -2.2 gives z = 4.16 and x = 1.9 gives z = 4.98. They use
  // variants 1, 2 and 3, as the counter rises before use.
  for (const float x : {-2.2f, -1.55f, 1.9f})
    art::AddProp(land, art::Prop::kEgg, {x, 0.42f, 4.6f + 0.2f * x}, 0.95f, ++variant);
}

// She stands behind the nests or, where the HUD would hide her there, beside them.
Buddy& AddMother() {
  Object& mother = NewObject("Mother");
  // Used both now and after a resize, so turning the device moves her to the place for the new
  // orientation.
  const auto place = [&mother] {
    const bool is_wide = Service<Screen>().GetOrientation() == Orientation::kLandscape;
    mother.SetPosition(is_wide ? Vec3(-5.4f, 0, -3.2f) : Vec3(0, 0, 5.4f))
        .SetRotation(Euler(0, is_wide ? 145 : 186, 0));
  };
  // The event tells of later changes only, so the first placement needs its own call.
  place();
  Service<Screen>().resized.Subscribe(mother, place);
  return AddBuddy(mother, art::FindLook(kMother, art::Quality::kPet), 3.5f, kMotherSkin);
}

// The play button until the start, "Go!" then, and the time bar until the end.
StateGraphRef CanvasGraph() {
  // The names given to these two helpers must match objects under the canvas: "Prompt" and "Go"
  // from AddGameHud, and "Time" from its bar. Renaming a widget means renaming its track.
  const auto scaling = [](const char* object, Track<Vec3> scale) {
    return BoneTrack{.object = object, .scale = std::move(scale)};
  };
  const auto showing = [](const char* object, Track<float> on) {
    return PropertyTrack{object, ActiveSwitch(), std::move(on)};
  };
  StateGraph graph;
  // Each of the three states sets both switches itself, so none depends on what the state before
  // it left behind.
  graph.State("Waiting",
              Share(AnimationClip{.properties = {showing("Prompt", {{0, 1}}), showing("Go", {{0, 0}})}}));
  // The sign grows to full size by 0.3 s, holds until 0.75 s and then shrinks. It is switched off
  // at 0.95 s, just before the shrinking ends, so no tiny sign is left standing.
  graph.State(
      "Playing",
      Share(AnimationClip{
          .bones = {scaling(
              "Go", {{0, Vec3(0.2f)}, {0.3f, Vec3(1), Ease::kOutBack}, {0.75f, Vec3(1)}, {1, Vec3(0.1f)}})},
          .properties = {showing("Prompt", {{0, 0}}), showing("Go", {{0, 1}, {0.95f, 0, Ease::kStep}})}}));
  // The time bar swells to 1.2 and is back to normal after half a second, drawing the eye to the
  // time that has run out.
  graph.State("Over", Share(AnimationClip{
                          .bones = {scaling("Time", {{0, Vec3(1)}, {0.2f, Vec3(1.2f)}, {0.5f, Vec3(1)}})},
                          .properties = {showing("Prompt", {{0, 0}}), showing("Go", {{0, 0}})}}));
  // The switches are either on or off, so there is nothing to blend. The graph runs one way, with
  // no path back to "Waiting".
  graph.From("Waiting").To("Playing").On("StartTrigger").Blend(0);
  graph.From("Playing").To("Over").On("GameOverTrigger").Blend(0);
  return Share(std::move(graph));
}

// Keeps the bar and the coin counter in step with the game.
class Gauges : public Component {
 public:
  Handle<GameManager> game;
  Handle<Plate> time_bar;
  Handle<Label> coins;

 private:
  void OnAfterFrame() override {
    // The timer counts up while the bar runs down: 15 of 60 seconds leaves it at 0.75. Clamping
    // keeps it at empty if the last frame overshoots the limit.
    time_bar->fill = Clamp01(1 - game->timer / game->timeLimit);
    ShowNumber(coins, game->scores->coin.Total());
  }
};

// The play button, and then a baby until one has been caught.
std::vector<Vec2> SuggestedTap(const GameManager& game, const Object& prompt) {
  // Before the start the hand points to the prompt, whose button is also the one the graph hides
  // once play begins.
  if (game.state == GameManager::State::START) return {ScreenPoint(prompt)};
  if (game.state != GameManager::State::PLAY || game.scores->score > 0) return {};
  for (const MoleController* mole : game.moleManager->moles) {
    // Babies still on their way up or down are passed over. The point lies a little above the
    // mole's origin, towards the head.
    if (mole->state == MoleController::State::ON_GROUND)
      return {ScreenPoint(mole->object().Position() + 0.6f * kUp)};
  }
  return {};
}

// Fills in the HUD parts of the game, including the scores that SuggestedTap, Gauges and the
// hammer read. Returns the coin label so that Build can send coins to it.
Label& AddGameHud(GameManager& game, Object& canvas) {
  const Hud hud = AddHud(canvas, {.exit_icon = Icon("pause"), .best_icon = {}});
  WidgetOf(*hud.score).ParentWidget()->SetWidth(470);
  game.scores = hud.score->object().Add<ScoreManager>();
  OnClick(hud.exit, game, &GameManager::Pause);

  Gauges& gauges = canvas.Add<Gauges>();
  gauges.game = game;
  gauges.coins = hud.coins;
  gauges.time_bar = AddHudBar(hud, "Time", Icon("clock"));
  game.remainingTIme = AddBarText(*gauges.time_bar, "RemainingTime");

  // Any touch starts the game; the button only shows a child where to begin.
  Object& prompt = AddWidget(canvas, "Prompt", Place::Sized(330, 330, {0, -130})).object();
  // The button sits inside the prompt object, so switching that object off hides the button with
  // it.
  AddPlayButton(prompt, Place::Sized(330, 330));
  theme::Headline(canvas, "Go", Place::Sized(800, 340), "Go!", 260).color = palette::kYellow;
  // Added once the objects that its tracks name are in place on the canvas.
  game.anim = canvas.Add<Animator>(CanvasGraph());
  AddHandHint(canvas, [&game, &prompt] { return SuggestedTap(game, prompt); }).idle_seconds = 1;
  return *hud.coins;
}

void AddPanels(GameManager& game, Object& canvas) {
  const PausePanel pause = AddPausePanel(canvas);
  game.PanelPause = pause.root;
  OnClick(pause.resume, game, &GameManager::UnPause);
  OnClick(pause.restart, game, &GameManager::Restart);
  OnClick(pause.leave, game, &GameManager::Exit);

  Wire(AddGameResult(canvas, kMother, kMotherSkin), game.PanelResult,
       {game.ScoreText, game.CoinText, game.HighScoreText}, game, &GameManager::Restart, &GameManager::Exit);
}

void Build() {
  AddNursery();
  AddNests();
  Buddy& mother = AddMother();

  Object& root = NewObject("GameManager");
  GameManager& game = root.Add<GameManager>();
  game.moleManager = root.Add<MoleManager>();
  // The limit grows in three steps from 2 to 6. With nine nests, even the highest leaves three
  // empty.
  game.moleManager->maxMoles = {{0, 2}, {0.5f, 4}, {1, 6}};
  game.audioSet = AddMusic(root, kMusic, false);
  game.audioSet2 = root.Add<Speaker>();
  game.ClickClip = art::Sound("click");
  game.ended.Subscribe(mother, [&mother] { mother.Cheer(); });

  Object& canvas = NewCanvas("CanvasMole");
  Label& coins = AddGameHud(game, canvas);
  AddPanels(game, canvas);

  HummerController& hammer = AddMallet();
  // Set by AddGameHud, so this line has to come after it.
  hammer.scores = game.scores;
  hammer.camera = AddCamera();
  hammer.struck.Subscribe(mother, [&hammer, &mother, &canvas, &coins] {
    // Two units above the hammer, so that the points and the coin start clear of the nest.
    const Vec2 at = ScreenPoint(hammer.object().Position() + 2.0f * kUp);
    FloatText(canvas, at, fmt::format("+{}", HummerController::kPointsPerHit));
    FlyToCounter(coins, at);
    // A random pitch keeps quick hits in a row from sounding alike.
    PlaySound("giggle", Rng().Range(1.1f, 1.4f), 0.6f);
    mother.Hop();
  });
}

}  // namespace

SceneRecipe MoleScene() { return RecipeOf(Build, {{kMother}, NestlingLooks(), {kMusic}}); }

}  // namespace scenes::puzzles
