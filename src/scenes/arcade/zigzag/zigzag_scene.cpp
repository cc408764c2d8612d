#include "scenes/arcade/zigzag/zigzag_scene.h"

#include "app/services/ads/ads.h"
#include "app/services/layout/ui_position.h"
#include "art/sound/sounds.h"
#include "minigames/arcade/zigzag/qelv_block.h"
#include "minigames/arcade/zigzag/small_parts.h"
#include "minigames/common/camera_fit.h"
#include "minigames/common/hand_hint.h"
#include "minigames/common/hud.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/ui/popup.h"
#include "platform/ui/world_canvas.h"
#include "scenes/arcade/zigzag/parts.h"
#include "scenes/games/dressing.h"
#include "scenes/games/result.h"

namespace scenes::zigzag {

using namespace platform;

using namespace minigames;
using namespace minigames::zigzag;

namespace {

constexpr char kMusic[] = "music_race";
constexpr float kDitchDepth = 100;
const Quat kView = Euler(40, 45, 0);

// The car holds on for as long as its inner wheels do.
bool IsOnRoad(Vec3 point) {
  constexpr float kGrip = 0.4f;
  return !OverlapSphere(point, kGrip, {.layers = LayerMask::Of(kRoadLayer)}).empty();
}

// The one hazard. It lies in wait far below, and comes up under a car that has left the road.
//
// A continue steps back along the heading last ordered and takes the other one, which is only right for a
// car that went over the edge in that heading. So the kerb holds a car that is still swinging round.
class Ditch : public Component {
 public:
  explicit Ditch(QelvGameController& game) : game_(game) {}

 private:
  static bool IsTurning(const QelvPlayer& car) {
    return glm::distance(car.object().Forward(), Euler(0, car.turnDirection, 0) * kForward) > 0.001f;
  }

  void OnAfterFrame() override {
    object().SetPosition(kDitchDepth * -kUp);
    QelvPlayer* car = game_->Driving();
    if (!car) return;
    const Vec3 position = car->object().Position();
    if (IsOnRoad(position)) {
      last_on_road_ = position;
    } else if (IsTurning(*car)) {
      car->object().SetPosition(last_on_road_);
    } else {
      object().SetPosition(position);
    }
  }

  Handle<QelvGameController> game_;
  Vec3 last_on_road_;
};

void AddDitch(QelvGameController& game) {
  Object& ditch = NewObject("Ditch").SetPosition(kDitchDepth * -kUp);
  ditch.Add<SphereCollider>(1).trigger = true;
  ditch.Add<QelvBlock>().touchFunctions = {{.functionName = "Die", .targetTag = "Player"}};
  ditch.Add<Ditch>(game);
}

// A tap that is too late to save the car is dropped: the turn would count, and a continue would then set
// off in the heading that led over the edge.
void Steer(QelvGameController& game) {
  const QelvPlayer* car = game.Driving();
  if (car && IsOnRoad(car->object().Position())) game.TurnPlayer();
}

// Offers to go on only after a fall, and only with an ad to show.
class ContinueGate : public Component {
 public:
  Handle<QelvGameController> game;
  Handle<Object> button;

 private:
  void OnFrame() override { button->SetActive(!game->Driving() && app::IsRewardedAdReady()); }
};

void AddCamera() {
  Object& eye = NewObject("CameraRig").SetTag(kCameraTag).AddChild("Camera");
  eye.SetLocalRotation(kView).SetLocalPosition(kView * Vec3(0, 2, -18));
  Camera& camera = eye.Add<Camera>();
  camera.field_of_view = 42;
  camera.near_plane = 3;
  camera.background = Rgb(0x8EDB58);
  eye.Add<CameraFit>();
  SceneEnvironment().shadow_distance = 0;
  SceneEnvironment().to_sun = {-0.7f, 0.8f, -0.25f};
}

// Words that swell over the car, and shrink away.
Object& AddBanner() {
  Object& banner = NewObject("LevelUp");
  Object& base = AddWorldCanvas(banner, "Base", {900, 200}).object();
  base.SetLocalPose(4.2f * kUp, kView, Vec3(0));
  base.Get<WorldCanvas>()->material.depth_test = false;
  theme::Headline(base, "Text", Place::Fill(), {}, 150).color = palette::kYellow;
  const Vec3 size(0.007f);
  const Track<Vec3> swell{{0, Vec3(0)}, {0.3f, size, Ease::kOutBack}, {1.2f, size}, {1.4f, Vec3(0)}};
  StateGraph graph;
  graph.State("Shown",
              Share({.name = "Shown", .length = 1.4f, .bones = {{.object = "Base", .scale = swell}}}));
  banner.Add<Animator>(Share(std::move(graph)));
  return banner;
}

// The start prompt, and then each of the first corners as the car comes up to it.
std::vector<Vec2> SuggestedTap(const QelvGameController& game) {
  constexpr int kCoinsOfALearner = 14;
  if (game.IsGameOver() || !game.Driving()) return {};
  if (game.pauseCanvas->IsActive()) return {ScreenPoint(*game.pauseCanvas->Descendant("Play"))};
  if (game.Coins() > kCoinsOfALearner) return {};
  const Vec3 ahead = game.Driving()->object().ToWorld(1.3f * kForward);
  for (const Collider* piece : OverlapSphere(ahead, 0.6f, {.layers = LayerMask::Of(kRoadLayer)})) {
    if (piece->object().Tag() == kCornerTag) return {ScreenShare(0.5f, 0.22f)};
  }
  return {};
}

void AddRunningPanels(QelvGameController& game, Object& canvas) {
  Button& anywhere = AddWidget<Button>(canvas, "Turn");
  anywhere.sounds = anywhere.squashes = false;
  anywhere.pressed.Subscribe(game, [&game] { Steer(game); });
  game.canvesgame = anywhere.object();

  const Hud hud = AddHud(canvas, {.banner = anchor::kTop});
  game.gameCanvas = hud.root;
  Wire(hud, {game.label_score, game.label_coin, game.label_bestscore}, game,
       &QelvGameController::ButtonIsExitGame);
}

void AddStartPrompt(QelvGameController& game, Object& canvas) {
  Button& anywhere = AddWidget<Button>(canvas, "StartPrompt");
  anywhere.squashes = false;
  game.pauseCanvas = anywhere.object();
  OnClick(anywhere, game, &QelvGameController::Unpause);

  const Hud hud =
      AddHud(anywhere.object(), {.banner = anchor::kTop, .score_icon = {}, .coin_icon = {}, .best_icon = {}});
  OnClick(hud.exit, game, &QelvGameController::ButtonIsExitGame);
  OnClick(AddPlayButton(hud.root, Place::At(anchor::kBottom, {0, 90}, Vec2(250))), game,
          &QelvGameController::Unpause);
  theme::Headline(hud.root, "Prompt", Place::Top(110, 40, 170), "TAP TO START", 64)
      .object()
      .Add<QelvTextByPlatform>();
}

void AddEndPanels(QelvGameController& game, Object& canvas) {
  Wire(AddExitQuestion(canvas), game.gameisexitCanvas, game, &QelvGameController::ButtonYes,
       &QelvGameController::ButtonNo);
  const ResultPanel result = games::AddGameResult(canvas, kDriverLook, 0, {});
  Wire(result, game.gameresultCanvas, {game.youscore, game.youcoin, game.youbestcoin}, game,
       &QelvGameController::GameMainRestart, &QelvGameController::BackTOSelectGameScene);
  // It opens over the result, so that the back key still leaves the game.
  Wire(AddContinueOffer(canvas), game.adsCanvase, game, &QelvGameController::ShowRewardedAd,
       &QelvGameController::VedioAdsClose);

  Button& go_on =
      theme::IconButton(result.buttons, "Continue", theme::kLarge, Icon("heart"), palette::kPurple, "Go on");
  go_on.clicked.Subscribe(game, [&game] { game.adsCanvase->SetActive(true); });
  ContinueGate& gate = result.root.Add<ContinueGate>();
  gate.game = game;
  gate.button = go_on.object();
}

void Build() {
  Object& root = NewObject("GameController").SetTag(kControllerTag);
  root.Add<Speaker>();
  games::AddMusic(NewObject("Music"), kMusic);
  QelvGameController& game = root.Add<QelvGameController>();
  game.mainMenuLevelName = "Games";
  game.soundLevelUp = art::Sound("level_up");
  game.soundGameOver = art::Sound("win");
  game.levelUpMessages = {"Zoom!", "Vroom!", "Wheee!", "Go, go, go!"};
  game.messageObject = AddBanner();
  game.playerObjects = {AddDriver()};
  AddCamera();
  AddTrack(game);
  AddDitch(game);

  Object& canvas = NewCanvas();
  AddRunningPanels(game, canvas);
  AddStartPrompt(game, canvas);
  AddHandHint(canvas, [&game] { return SuggestedTap(game); }).idle_seconds = 1;
  AddEndPanels(game, canvas);
}

}  // namespace

SceneRecipe CarScene() {
  return games::RecipeOf(Build,
                         {{kDriverLook}, {std::begin(kOnlookerLooks), std::end(kOnlookerLooks)}, {kMusic}});
}

}  // namespace scenes::zigzag
