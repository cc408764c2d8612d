/*
 * Puts the brick breaker together: a steep camera over the beach, the GameBreakManager with its
 * words and sounds, the hero in a swimming ring, the pieces, and the screens on the canvas. The
 * manager's state drives the prompt, the hint and the hero's cheers, and the buttons call the
 * manager's methods. The hero must exist before AddPieces, which returns the paddle that both the
 * swimmer and the hint follow.
 */
#include "scenes/arcade/breaker/breaker_scene.h"

#include "art/sound/sounds.h"
#include "minigames/arcade/breaker/effects.h"
#include "minigames/arcade/breaker/game_break_manager.h"
#include "minigames/common/camera_fit.h"
#include "minigames/common/hand_hint.h"
#include "platform/render/render.h"
#include "scenes/arcade/breaker/board.h"
#include "scenes/games/dressing.h"
#include "scenes/games/result.h"

namespace scenes::breaker {

using namespace minigames;
using namespace minigames::breaker;
using namespace platform;

namespace {

constexpr char kHero[] = "Rex";

// The hero paddles along below the paddle, leaning into the way.
class Swimmer : public Component {
 public:
  // Has to be set before the first frame, as it is used without a check.
  Handle<Object> paddle;

 private:
  void OnAfterFrame() override {
    constexpr float kEagerness = 14, kLeanPerUnit = 3, kMostLean = 20;
    Vec3 position = object().Position();
    const float gap = paddle->Position().x - position.x;
    // Closes a share of the gap each frame, about 23% at 60 frames a second. The clamp stops a
    // frame longer than 1/14 second from carrying the hero past the paddle.
    position.x += gap * Clamp01(kEagerness * Time::Delta());
    // Three degrees for each unit still to go, so a gap of 5 leans him 15 degrees and anything
    // from 6.7 up gives 20. The sine adds a gentle sway of up to 3 degrees, even at rest.
    const float lean = std::clamp(gap * kLeanPerUnit, -kMostLean, kMostLean) + 3 * std::sin(2 * Time::Now());
    object().SetPosition(position).SetRotation(Euler(0, 0, -lean));
  }
};

void AddCamera() {
  constexpr float kPitch = 55, kDistance = 258;
  Object& object = NewObject("Camera").SetRotation(Euler(kPitch, 0, 0));
  // Backing away along its own view keeps the camera aimed at the world's origin, from roughly y
  // 211 and z -148. The near and far planes are set round that distance of 258, so they must
  // change along with it.
  Camera& camera = object.SetPosition(-object.Forward() * kDistance).Add<Camera>();
  camera.field_of_view = 22;
  camera.near_plane = 150;
  camera.far_plane = 420;
  camera.background = Rgb(0x2FB0EC);
  object.Add<CameraFit>();
  object.Add<Speaker>().volume = 0.45f;
  object.Add<PlayMusic>().BackgroundMusic = art::Sound("music_bounce");
}

// In a swimming ring, and tipped back to show its face to the camera.
games::Buddy& AddHero(Object& swimmer) {
  Object& tipped = swimmer.AddChild("Tipped").SetLocalRotation(Euler(32, 0, 0));
  const auto stripes = [](Vec3 at, Vec3) {
    // The sine changes sign eight times round the ring, which makes four pink and four white
    // stripes of 45 degrees each.
    return std::sin(4 * std::atan2(at.x, at.z)) > 0 ? Rgb(0xFF85B5) : kWhite;
  };
  AddMesh(tipped, "Ring",
          MeshBuilder().Add(shapes::Torus(4.3f, 1.5f, 48), stripes, {.position = {0, 3.6f, 0}}).Build(),
          {.gloss = 0.5f});
  return games::AddBuddy(tipped.AddChild("Hero").SetLocalRotation(Euler(0, 180, 0)),
                         art::FindLook(kHero, art::Quality::kPet), 15);
}

void AddHint(Object& canvas, GameBreakManager& game, Paddle& paddle) {
  HandHint& hint = AddHandHint(canvas, [&game, &paddle]() -> std::vector<Vec2> {
    if (game.currentState == GameState::NotStarted) return {ScreenPoint(Vec3(11, 0, -9))};
    // The paddle is built at exactly x 0, so any other value means that the player has dragged it.
    // Until then the hint goes from the middle to the left and the right.
    const bool has_moved = paddle.object().Position().x != 0;
    if (game.currentState != GameState::Playing || has_moved) return {};
    return {ScreenPoint(Vec3(0, 0, kPaddleZ)), ScreenPoint(Vec3(-13, 0, kPaddleZ)),
            ScreenPoint(Vec3(13, 0, kPaddleZ))};
  });
  hint.idle_seconds = 0.3f;
}

void AddScreens(Object& canvas, GameBreakManager& game) {
  const Hud hud = AddHud(canvas);
  game._objmain = hud.root;
  Wire(hud, {game.label_score, game.label_coin, game.label_best_score}, game,
       &GameBreakManager::ButtonIsExitGame);
  Label& prompt =
      theme::Headline(hud.root, "Prompt", Place::Sized(800, 130, {0, -120}), game.GameNotStartedText);
  game.state_changed.Subscribe(
      prompt, [&prompt](GameState state) { prompt.object().SetActive(state == GameState::NotStarted); });

  Wire(AddExitQuestion(canvas), game._objissure, game, &GameBreakManager::ButtonYes,
       &GameBreakManager::ButtonNo);
  // The title is left empty here and handed to the game below as FeedbackText.
  const ResultPanel result = games::AddGameResult(canvas, kHero, 0, "");
  Wire(result, game._objresult, {game.win_you_score, game.win_you_coin, game.win_best_score}, game,
       &GameBreakManager::Restart, &GameBreakManager::BackTOSelectGameScene);
  game.FeedbackText = result.title;
}

void Build() {
  AddCamera();
  AddBeach();

  Object& manager = NewObject("GameBreakManager");
  manager.Add<Speaker>();
  GameBreakManager& game = manager.Add<GameBreakManager>();
  // The texts are set before AddScreens, which reads GameNotStartedText once, when it makes the
  // prompt.
  game.GameNotStartedText = "Tap to play!";
  game.GameCompletedText = "Well done!";
  game.GameFailedText = "Good try!";
  game.StartSound = art::Sound("start");
  game.FailedSound = art::Sound("lose");

  Object& canvas = NewCanvas();
  Object& swimmer = NewObject("Swimmer").SetPosition({0, -2.6f, -41});
  games::Buddy& hero = AddHero(swimmer);
  Paddle& paddle = AddPieces(canvas, hero);
  swimmer.Add<Swimmer>().paddle = paddle.object();
  game.state_changed.Subscribe(hero, [&hero](GameState state) {
    if (state == GameState::Completed) hero.Cheer();
    if (state == GameState::Failed) hero.Oops();
  });
  AddHint(canvas, game, paddle);
  AddScreens(canvas, game);
}

}  // namespace

SceneRecipe BreakerScene() { return games::RecipeOf(Build, {.pets = {kHero}, .sounds = {"music_bounce"}}); }

}  // namespace scenes::breaker
