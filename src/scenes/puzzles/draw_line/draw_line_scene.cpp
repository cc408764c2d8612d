/*
 * Assembles the line-drawing scene and connects the game's events to what the child sees and
 * hears. Build makes the stage, the music and the board, then the canvas whose UIEvents links the
 * game to the HUD and the panels. After that the reactions take over: a connected pair pops and
 * the buddy hops, a solved board flies off and leaves the praise to the next scene, and a timeout
 * swaps the camera. The screen needs its _manager before the HUD, the hint and the panels are
 * added, since they work through it.
 */
#include "minigames/common/hand_hint.h"
#include "minigames/puzzles/draw_line/screens/audio_sources.h"
#include "minigames/puzzles/draw_line/ui_events.h"
#include "scenes/games/dressing.h"
#include "scenes/games/result.h"
#include "scenes/puzzles/board_stage.h"
#include "scenes/puzzles/draw_line/board_art.h"
#include "scenes/puzzles/puzzle_scenes.h"

namespace scenes::puzzles {
namespace {

using namespace games;
using namespace minigames;
using namespace minigames::GameDrawLine;
using namespace platform;

constexpr char kBuddy[] = "Diplo";
constexpr int kBuddySkin = 3;
constexpr char kMusic[] = "music_jungle";
// Slightly smaller than the free part of the sign, which leaves a margin of 0.05 on each side.
constexpr float kBoardSide = BoardStage::kSide - 0.1f;
constexpr Color kBoardFace = Rgb(0x4A56B8);

// The music plays on from level to level, and ends with the game.
void AddAudioSources() {
  Object& holder = NewObject("AudioSources");
  Speaker& music = AddMusic(holder, kMusic, false);
  holder.Add<Speaker>().volume = 0.8f;
  holder.Add<AudioSources>();
  Scenes& scenes = Service<Scenes>();
  // The name of the scene is captured now, to be compared with each scene loaded later.
  scenes.loaded.Subscribe(music, [&music, home = scenes.CurrentName()](const std::string& scene) {
    // A doomed holder falls silent too, so its music cannot sound over that of another holder.
    if (scene != home || music.object().IsDoomed()) return music.Stop();
    // Music that is already playing is left alone, so a new level does not start it over.
    if (!music.IsPlaying()) music.Play();
  });
}

// The way of the first pair that is still apart.
std::vector<Vec2> SuggestedDrag(const UIEvents& screen) {
  const GameManager& game = *screen._manager;
  // Outside of play there is no drag to suggest, and the path stays empty.
  if (!game.isRunning || !game.is_rune) return {};
  const auto open = std::ranges::find(game.board->gridLines, false, &Line::completedLine);
  std::vector<Vec2> points;
  // A line and its pair of dots share an index, and the pair's route lists the cells to pass in
  // order.
  for (const int cell : game.currentLevel.dotsPairs[open->index].route)
    points.push_back(ScreenPoint(game.CellObject(cell)));
  return points;
}

// A solved level's scene goes at once, so the praise for it opens the next.
void CheerInNextScene(int coins) {
  // The subscription belongs to the audio object, which outlasts this scene. Tied to the game, it
  // would be gone before the next scene had loaded.
  Service<Scenes>().loaded.Once(*AudioSources::Instance, [coins](const std::string&) {
    if (!UIEvents::instance) return;  // the child has left the game
    // The game is looked up only now, since the one that was solved went with its scene.
    GameManager& game = *UIEvents::instance->_manager;
    // By then the camera has framed the board.
    game.After("Cheer", 2 * kFrameSeconds, [&game, coins] {
      Burst(art::Effect::kConfetti, -2.0f * kUp, 1.8f);
      FlyToCounter(*game.cup1, ScreenPoint(Vec3()));
      FlyToCounter(*game.coin, ScreenPoint(Vec3()), coins);
      PlaySound("tada");
      Find<Buddy>()->Cheer();
    });
  });
}

void AddReactions(GameManager& game, BoardStage& stage) {
  Buddy& buddy = *stage.buddy;
  game.connected.Subscribe(buddy, [&game, &buddy](const Line& line) {
    // Both eggs of the pair react, at the first and the last cell of the path.
    for (const int end : {line.GetFirstPathElement(), line.GetLastPathElement()}) {
      Pop(*game.ContentOf(end), 1.45f);
      Burst(art::Effect::kStars, game.CellObject(end).Position(), 0.7f);
    }
    PlaySound("crack", 1.2f, 0.5f);
    buddy.Hop();
  });
  game.solved.Subscribe(buddy, [&game] {
    // The card has to take over the cells now, while the solved board still exists.
    SendOffBoard(game, kBoardSide, kBoardFace);
    // Big levels count from 0, so the first is worth one coin and the third is worth three.
    CheerInNextScene(Service<GameDrawLineData>().Current_Big_Level + 1);
  });

  // When the board's camera goes off, another shows the country behind the result.
  Camera& spare = stage.camera->object().Add<Camera>();
  // The field of view and the lens shift need no copying, as BoardStage sets them on every camera
  // of this object.
  spare.near_plane = stage.camera->near_plane;
  // Off until the time runs out, so that the scene is not drawn twice.
  spare.SetEnabled(false);
  game.timed_out.Subscribe(spare, [&game, &spare] {
    // The cells and lines are hidden before the spare camera comes on, which leaves the bare sign
    // behind the result.
    game.grid->SetActive(false);
    game.gridLinesTransfrom->SetActive(false);
    spare.SetEnabled(true);
  });
}

void AddBoardHud(UIEvents& screen, Object& canvas, BoardStage& stage) {
  GameManager& game = *screen._manager;
  const Hud hud = AddHud(canvas, {.score_icon = Icon("trophy")});
  // BoardStage measures the room for the board from this widget on every frame, so it must be set
  // while the scene is being built.
  stage.hud = hud.root.Get<Widget>();
  Wire(hud, {game.cup1, game.coin, game.cup2_best}, screen, &UIEvents::ButtonIsExitGame);

  game.progress = AddHudBar(hud, "Countdown", Icon("clock"));
  game.currentlevel = AddBarText(*game.progress, "Level");
  game.currentlevel->align = Align::kStart;
  Label& time = AddBarText(*game.progress, "Time");
  time.align = Align::kRight;
  // The timer sits on the same object as the label that shows the time.
  game.timer = time.object().Add<Timer2>();

  Button& refresh = theme::IconButton(hud.root, "Refresh", theme::Corner(anchor::kBottomRight),
                                      Icon("restart"), palette::kBlue);
  OnClick(refresh, game, &GameManager::RefreshGrid);
}

void AddPanels(UIEvents& screen, Object& canvas) {
  GameManager& game = *screen._manager;
  const ResultPanel result = AddGameResult(canvas, kBuddy, kBuddySkin, "win", Icon("trophy"));
  Wire(result, game.over_obj, {game.cup1_over, game.coin_over, game.cup2_over}, screen,
       &UIEvents::LoadGameScene, &UIEvents::BackTOSelectGameScene);
  // The screen keeps the panel's root besides the parts that are wired to the game.
  screen._obj_result = result.root;
  Wire(AddExitQuestion(canvas), screen._obj_isexit, screen, &UIEvents::ButtonYes, &UIEvents::ButtonNo);
}

void Build() {
  BoardStage& stage = AddBoardStage(
      {.setting = Jungle(), .buddy = kBuddy, .frame = Rgb(0xD9A24F), .face = kBoardFace, .skin = kBuddySkin});
  AddAudioSources();
  GameManager& game = AddLineBoard(kBoardSide);
  // The game gets the stage's own camera, not the spare one that AddReactions puts beside it.
  game.PlayerCamera = stage.camera;

  Object& canvas = NewCanvas();
  UIEvents& screen = canvas.Add<UIEvents>();
  screen._manager = game;
  AddBoardHud(screen, canvas, stage);
  // Only the very first level is shown at once; later the child gets time to think.
  HandHint& hint = AddHandHint(canvas, [&screen] { return SuggestedDrag(screen); });
  if (Service<GameDrawLineData>().Current_Cup > 0) hint.Postpone();
  AddPanels(screen, canvas);
  AddBlackArea();
  // Comes after the stage and the board, as it subscribes the buddy to the game's events.
  AddReactions(game, stage);
}

}  // namespace

// The recipe names the same buddy and music constants that Build uses, so a change to either
// reaches both.
SceneRecipe DrawLineScene() { return RecipeOf(Build, {{kBuddy}, {}, {kMusic}}); }

}  // namespace scenes::puzzles
