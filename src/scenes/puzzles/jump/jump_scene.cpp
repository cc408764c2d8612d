/*
 * Assembles the game of hopping from float to float across a lagoon. Build creates the score, coin
 * and sound services, then the game manager, and fills in its templates, hopper, islet, interface
 * and camera. Once play runs, the landed event sets off a splash, a sound and floating points, and
 * a change in the coin count sends a coin to the counter. The hand hint points at the play button
 * first, and later at the landing spot when a float is about to reach it.
 */
#include "art/creature/portrait.h"
#include "art/sound/sounds.h"
#include "minigames/common/camera_fit.h"
#include "minigames/common/hand_hint.h"
#include "minigames/puzzles/jump/camera_controller.h"
#include "minigames/puzzles/jump/first_plane_controller.h"
#include "minigames/puzzles/jump/plane_controller.h"
#include "minigames/puzzles/jump/spawner_controller.h"
#include "minigames/puzzles/jump/tovma/counters.h"
#include "minigames/puzzles/jump/tovma/sound_manager.h"
#include "minigames/puzzles/jump/ui_manager.h"
#include "scenes/games/dressing.h"
#include "scenes/games/result.h"
#include "scenes/puzzles/jump/hopper.h"
#include "scenes/puzzles/jump/lagoon.h"
#include "scenes/puzzles/puzzle_scenes.h"

namespace scenes::puzzles {
namespace {

using namespace games;
using namespace minigames;
using namespace minigames::GameJump;
using namespace platform;

constexpr char kMusic[] = "music_bounce";

void AddServices() {
  NewObject("ScoreManager").Add<Tovma::ScoreManager>();
  NewObject("CoinManager").Add<Tovma::CoinManager>();
  Object& speaker = NewObject("SoundManager");
  speaker.Add<Speaker>();
  Tovma::SoundManager& sounds = speaker.Add<Tovma::SoundManager>();
  sounds.button.clip = art::Sound("click");
  sounds.hitItem.clip = art::Sound("coin");
  sounds.jump.clip = art::Sound("jump");
  sounds.gameOver.clip = art::Sound("uh_oh");
  sounds.tick.clip = art::Sound("tick");
}

// An upright screen shows only five units to each side, and riding out of it ends the game. At the usual
// speeds that would leave a child one second for each hop, so the floats drift slowly and close together.
void Tune(GameJumpManager& game) {
  // From the middle of the screen, the five units to the edge last 3.8 seconds at this speed and
  // 2.6 at the highest.
  game.minSpeedOfPlane = 1.3f;
  game.maxSpeedOfPlane = 1.9f;
  game.maxPlaneSpawningInterval = 3.6f;
  game.minPlaneSpawningInterval = 2.55f;
  game.initialRows = 5;
  game.goldFrequency = 0.3f;
  game.reuseObjects = true;
  game.spawnerTemplate = {"Row", [](Object& row) { row.Add<SpawnerController>().initialPlanes = 10; }};
}

void AddCamera(GameJumpManager& game) {
  Object& object = NewObject("Camera").SetPosition({0, 15.2f, -10.6f}).SetRotation(Euler(44, 0, 0));
  Camera& camera = object.Add<Camera>();
  camera.field_of_view = 46;
  camera.near_plane = 2;
  object.Add<CameraFit>();
  CameraController& follower = object.Add<CameraController>();
  // Reads the player's object at once, so the hopper must have been made before the camera.
  follower.parentPlayer = game.playerController->object();
  follower.gameManager = game;
  // AddLagoon sets the background on the Camera component, which therefore has to be on the object
  // already.
  AddLagoon(object);
}

// Whether a child who sees the hand now, and taps in a moment, would land near the middle of a float.
bool IsGoodMoment(Vec3 target) {
  constexpr float kSecondsToLanding = 1, kLeeway = 1;
  return std::ranges::any_of(FindAllWithTag("Plane"), [&](const Object* object) {
    const PlaneController& plane = *object->Get<PlaneController>();
    // Looks one second ahead along the float's course. With the target at x = 0, a float at x =
    // -1.5 that drifts right at 1.5 will be exactly there, while one already at 0 will be 1.5 away
    // and does not count. The distance takes in z too, so floats of other rows drop out.
    return glm::distance(object->Position() + plane.dir * plane.speed * kSecondsToLanding, target) < kLeeway;
  });
}

// The play button, and then the moments for the first hop.
std::vector<Vec2> SuggestedTap(const GameJumpManager& game) {
  // While the start panel is up, the button is the only thing worth pointing at. A single point
  // stands for a tap, where the tile puzzle returns two for a swipe.
  if (const Object& start = *game.uiManager->panelpause; start.IsActive())
    return {ScreenPoint(*start.Child("Play"))};
  const PlayerController& player = *game.playerController;
  // Once the count is above zero the hint stays away: it is there to teach the first hop.
  if (player.touchDisable || player.count > 0 || game.gameOver) return {};
  const Vec3 target = player.object().Position() + game.jumpDistance * kForward;
  if (!IsGoodMoment(target)) return {};
  return {ScreenPoint(target + kRight)};
}

void AddStartPanel(UIManager& ui, Object& canvas) {
  const Hud hud =
      AddHud(canvas, {.banner = anchor::kTop, .score_icon = {}, .coin_icon = {}, .best_icon = {}});
  // Both this panel and the main one start hidden and are handed to the UIManager. SuggestedTap
  // takes this one being active as the sign that play has not begun.
  ui.panelpause = hud.root.SetName("StartPanel").SetActive(false);
  hud.root.Add<Popup>();
  OnClick(hud.exit, ui, &UIManager::BackTOSelectGameScene);
  constexpr art::Posture kEager{
      .head_roll = -8, .jaw = 0.6f, .smile = 1, .left_arm = {80, 40}, .right_arm = {20, 30}};
  Object& badge = AddWidget(hud.root, "Badge", Place::Sized(620, 620, {0, 140})).object();
  badge.Add<Plate>(
      palette::kCream,
      Plate::Style{.radius = Plate::kRound, .outline = 18, .outline_color = palette::kYellow, .shadow = 30});
  // The inset equals the width of the plate's outline, so the rays stop where the yellow rim
  // begins.
  theme::Illustration(badge, "Rays", Place::Fill(18), "minigames/rays.svg");
  theme::Illustration(badge, "Hopper", Place::Fill(40),
                      art::Portrait(art::FindLook(kHopperLook, art::Quality::kPet),
                                    {.pixels = 512, .yaw = 20, .posture = kEager}));
  OnClick(AddPlayButton(hud.root, Place::Sized(300, 300, {0, -290})), ui, &UIManager::HandlePlayButton);
}

UIManager& AddInterface(GameJumpManager& game) {
  Object& canvas = NewCanvas();
  UIManager& ui = canvas.Add<UIManager>();
  AddStartPanel(ui, canvas);

  const Hud hud = AddHud(canvas, {.banner = anchor::kTop});
  ui.panelmain = hud.root.SetActive(false);
  Wire(hud, {ui.score, ui.gold, ui.bestScore}, ui, &UIManager::GameMainClose);
  AddHandHint(canvas, [&game] { return SuggestedTap(game); }).idle_seconds = 1;
  Wire(AddGameResult(canvas, kHopperLook), ui.panelgameover, {ui.youscore, ui.youcoin, ui.youbestscore}, ui,
       &UIManager::GameMainRestart, &UIManager::BackTOSelectGameScene);
  return ui;
}

void AddReactions(PlayerController& player, UIManager& ui) {
  player.landed.Subscribe(ui, [&player, &ui](int points) {
    const Vec3 at = player.object().Position();
    // Tops of floats are at y = 0, so adding kWaterLevel brings the splash down to the surface.
    // One unit back towards the camera is the front edge of the landing box, which is 2 deep.
    Burst(art::Effect::kSplash, at + kWaterLevel * kUp - kForward, 1.2f);
    // Rises with the points: 1.0 for a raft, 1.2 for a lily pad, 1.4 for a turtle.
    PlaySound("drip", 0.8f + 0.2f * points);
    FloatText(ui.object(), ScreenPoint(at + 4.0f * kUp), fmt::format("+{}", points));
  });
  // The coin counter outlives the scene, and may not be there until this one has been built.
  Service<Scenes>().loaded.Once(ui, [&player, &ui](const std::string&) {
    Tovma::CoinManager::Instance->CoinsUpdated.Subscribe(
        ui, [&player, &ui](int) { FlyToCounter(*ui.gold, ScreenPoint(player.object())); });
  });
}

void Build() {
  AddServices();
  Object& root = NewObject("GameManager").SetTag("GameTag1");
  AddMusic(root, kMusic);
  GameJumpManager& game = root.Add<GameJumpManager>();
  Tune(game);
  game.planes = FloatTemplates();
  game.gold = GoldTemplate();
  // The order matters from here on: the islet's controller, the camera and the reactions all read
  // playerController, and the reactions need uiManager as well.
  game.playerController = AddHopper();
  game.firstPlane = AddIslet();
  game.firstPlane->Add<FirstPlaneController>().playerController = game.playerController;
  game.uiManager = AddInterface(game);
  AddCamera(game);
  AddReactions(*game.playerController, *game.uiManager);
}

}  // namespace

SceneRecipe JumpScene() { return RecipeOf(Build, {{kHopperLook}, {}, {kMusic}}); }

}  // namespace scenes::puzzles
