/*
 * Assembles the scene of the sliding-tile puzzle: a desert board with a watching dinosaur, the
 * game itself, its screens and its effects. Build makes the stage first, because the interface
 * stores its HUD there and the reactions need its buddy. From then on the game drives everything
 * through its moved and merged events, while the hand hint asks SuggestedSwipe for a move worth
 * showing.
 */
#include "minigames/common/hand_hint.h"
#include "minigames/common/panels.h"
#include "minigames/puzzles/g2048/game.h"
#include "scenes/games/dressing.h"
#include "scenes/games/result.h"
#include "scenes/puzzles/board_stage.h"
#include "scenes/puzzles/g2048/tile_art.h"
#include "scenes/puzzles/puzzle_scenes.h"

namespace scenes::puzzles {
namespace {

using namespace games;
using namespace minigames;
using namespace minigames::Game2048;
using namespace platform;

constexpr char kBuddy[] = "Brannic";
constexpr char kMusic[] = "music_puzzle";
constexpr Vec3 kBoardMiddle{0.05f, 1.05f, 0};

// A swipe that brings two tiles together or, failing that, moves any.
std::vector<Vec2> SuggestedSwipe(const Game& game) {
  // No hint while the game is not waiting for a swipe, or while the question about leaving is
  // open.
  if (game.gameState != GameStates::waitingForInput || game.Game_IsExit->IsActive()) return {};
  std::optional<Slide> best;
  for (const Movement movement : {Movement::left, Movement::down, Movement::right, Movement::up}) {
    for (const Slide& slide : TileBoard(game.grid).Move(movement)) {
      // Only a strictly larger merge replaces the best, so ties go to the direction tried earlier.
      // With merges into 8 and 32 on offer, the 32 is shown.
      if (!best || slide.merged_value > best->merged_value) best = slide;
    }
  }
  if (!best) return {};
  return {ScreenPoint(game.TilePosition(best->from)), ScreenPoint(game.TilePosition(best->to))};
}

void Celebrate(Game& game, Buddy& buddy, const Slide& slide, bool is_new_rank) {
  const Vec3 at = game.TilePosition(slide.to);
  Pop(game.TileAt(slide.to)->object());
  // The second argument grows by 0.07 with each doubling: 0.94 for a merge into 4, 1.57 for one
  // into 2048.
  PlaySound("merge", 0.8f + 0.07f * std::log2(static_cast<float>(slide.merged_value)), 0.7f);
  Burst(is_new_rank ? art::Effect::kConfetti : art::Effect::kStars, at, is_new_rank ? 0.9f : 0.6f);
  // A merge that earns no coins skips the flight to the counter and gets the milder reaction of
  // the buddy.
  if (const int coins = CoinsForMerge(slide.merged_value)) {
    FlyToCounter(*game._text_coin, ScreenPoint(at), coins);
    PlaySound("coin");
    is_new_rank ? buddy.Cheer() : buddy.Hop();
  } else {
    is_new_rank ? buddy.Hop() : buddy.Nod();
  }
}

void AddReactions(Game& game, Buddy& buddy) {
  game.moved.Subscribe(buddy, [&buddy](bool changed) {
    PlaySound(changed ? "slide" : "thud", 1, 0.7f);
    if (!changed) buddy.Oops();
  });
  game.merged.Subscribe(buddy, [&game, &buddy](const Slide& slide) {
    // A merge counts as a new rank when no other cell holds as much as the merged one: a second 64
    // beside an older 64 does not, the first 128 does. This reads the grid, so the merged value
    // must already be in it when the event fires.
    const auto is_rival = [&](Cell cell) {
      return cell != slide.to && game.grid.At(cell) >= game.grid.At(slide.to);
    };
    Celebrate(game, buddy, slide, std::ranges::none_of(TileBoard::Cells(), is_rival));
  });
}

void AddInterface(Game& game, BoardStage& stage) {
  Object& canvas = NewCanvas();
  const Hud hud = AddHud(canvas);
  stage.hud = hud.root.Get<Widget>();
  Wire(hud, {game._text_Score, game._text_coin, game._text_Best}, game, &Game::ButtonIsExitGame);
  AddHandHint(canvas, [&game] { return SuggestedSwipe(game); }).idle_seconds = 6;
  Wire(AddGameResult(canvas, kBuddy), game.Game_Over,
       {game._text_over_score, game._text_over_coin, game._text_over_bestscore}, game, &Game::RestartGame,
       &Game::ExitGame);
  Wire(AddExitQuestion(canvas), game.Game_IsExit, game, &Game::ButtonYes, &Game::ButtonNo);
}

void Build() {
  BoardStage& stage = AddBoardStage({.setting = Desert(),
                                     .buddy = kBuddy,
                                     .frame = Rgb(0xD98A4E),
                                     .face = Rgb(0x45C4C0),
                                     .middle = kBoardMiddle});
  Game& game = NewObject("Game").Add<Game>();
  game.slider = TileTemplate();
  game.cell = TileCellTemplate();
  AddMusic(game.object(), kMusic);
  AddInterface(game, stage);
  AddReactions(game, *stage.buddy);
}

}  // namespace

// The buddy, the creatures of the usual tiles and the music are named here. Higher ranks are left
// to the picture store in tile_art.cpp.
SceneRecipe TilesScene() { return RecipeOf(Build, {{kBuddy}, TileCreatures(), {kMusic}}); }

}  // namespace scenes::puzzles
