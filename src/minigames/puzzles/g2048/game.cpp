/*
 * Runs the game as a state machine, one state a frame. A move changes the grid at once, while the
 * tile objects only slide; when all are still, FinishMove rebuilds them from the grid. Until then
 * tiles_ shows the board before the move and slides_ tells the way between the two. Restarting
 * returns to the loaded state, whose next frame deals the first tiles.
 */
#include "minigames/puzzles/g2048/game.h"

#include "app/services/ads/ads.h"
#include "minigames/common/hud.h"
#include "minigames/common/leave.h"
#include "platform/input/input.h"

namespace minigames::Game2048 {

using namespace platform;

namespace {

constexpr float kTileDepth = -0.2f;
constexpr float kCellDepth = -0.1f;

constexpr std::pair<Key, Movement> kArrows[] = {{Key::kUp, Movement::up},
                                                {Key::kDown, Movement::down},
                                                {Key::kLeft, Movement::left},
                                                {Key::kRight, Movement::right}};

std::string NameOf(Cell at) { return fmt::format("{}_{}", at.x, at.y); }

}  // namespace

Vec3 Game::TilePosition(Cell at) const {
  const float pitch = tileSize + spacing;
  // Rows count downwards while y grows upwards, hence the minus. With the default fields, column 2
  // of row 1 lies at x = -1.9 + 1.3 * 2 = 0.7 and y = 3 - 1.3 = 1.7.
  return {horizontalSpacing + pitch * at.x, verticalSpacing - pitch * at.y, kTileDepth};
}

void Game::OnStart() {
  for (const Cell at : TileBoard::Cells())
    Instantiate(cell, Vec3(Vec2(TilePosition(at)), kCellDepth)).SetName(cell.name + NameOf(at));
  RefreshLabels();
  app::ShowBanner();
}

void Game::OnFrame() {
  const Input& input = Service<Input>();
  if (input.KeyPressed(Key::kEscape)) ButtonIsExitGame();
  // In every state: a swipe that begins while tiles still slide must not be measured from the one before.
  if (input.PointerPressed()) firstPressPos = input.PointerPosition();

  const auto is_still = [](const Tile* tile) {
    // An empty cell counts as still, or the wait would never end on a board with gaps.
    return !tile || tile->object().Get<TileAnimator>()->isFinished();
  };
  switch (gameState) {
    case GameStates::loaded:
      ClearBoard();
      AddNewTile();
      AddNewTile();
      gameState = GameStates::waitingForInput;
      break;
    case GameStates::waitingForInput:
      if (const Movement movement = ReadInput(); movement != Movement::none) DoMove(movement);
      break;
    case GameStates::checkAnimation:
      if (std::ranges::all_of(tiles_, is_still)) gameState = GameStates::check;
      break;
    case GameStates::check:
      FinishMove();
      break;
    case GameStates::over:
      if (Game_Over) Game_Over->SetActive(true);
      best_.Submit(score);
      break;
  }
}

Movement Game::ReadInput() const {
  const Input& input = Service<Input>();
  Movement movement = Movement::none;
  for (const auto& [key, direction] : kArrows) {
    // If several arrows are released in one frame, the last in the table wins; a clear swipe below
    // overrides them all.
    if (input.KeyReleased(key)) movement = direction;
  }
  if (!input.PointerReleased()) return movement;
  const Movement swipe = JudgeSwipe(input.PointerPosition() - firstPressPos);
  return swipe == Movement::none ? movement : swipe;
}

void Game::DoMove(Movement movement) {
  // The grid holds the final values from here on, but tiles_ is still laid out as before, which is
  // why the tiles are looked up by `from`.
  slides_ = grid.Move(movement);
  for (const Slide& slide : slides_) {
    if (slide.merged_value != 0) {
      // The value is that of one tile before the merge: two 16s add 16 to the score and pay 1
      // coin.
      score += slide.merged_value;
      coin.Add(CoinsForMerge(slide.merged_value));
      RefreshLabels();
    }
    const Tile* tile = TileAt(slide.from);
    if (!tile) continue;
    TileAnimator& animator = *tile->object().Get<TileAnimator>();
    animator.setPosition(TilePosition(slide.from), TilePosition(slide.to));
    animator.animatePositionChange();
  }
  // Set even when nothing moved. All tiles are then still, and the game comes back to waiting
  // through FinishMove.
  gameState = GameStates::checkAnimation;
  moved.Raise(!slides_.empty());
}

void Game::FinishMove() {
  // A move that changed nothing must not bring a new tile.
  if (!slides_.empty()) {
    RebuildTiles();
    AddNewTile();
  }
  // Taken out of the member first, so that a listener which changes slides_ cannot disturb this
  // loop. The tiles are already rebuilt, so the one at `to` shows the doubled value.
  for (const Slide& slide : std::exchange(slides_, {})) {
    if (slide.merged_value != 0) merged.Raise(slide);
  }
  gameState = grid.IsStuck() ? GameStates::over : GameStates::waitingForInput;
  if (gameState == GameStates::over) LogInfo("Game Over");
}

void Game::AddNewTile() {
  // Starts at scale 0 because entryAnimation grows from the present scale. On a full board nothing
  // is made.
  if (const std::optional<Cell> at = grid.AddTile(Rng()))
    CreateTile(*at).object().SetLocalScale(0).Get<TileAnimator>()->entryAnimation();
}

Tile& Game::CreateTile(Cell at) {
  Tile& tile = *Instantiate(slider, TilePosition(at), Euler(0, 0, 180)).SetName(NameOf(at)).Get<Tile>();
  tile.setValue(grid.At(at));
  // Must match the index in TileAt: column 1 of row 2 is 4 * 2 + 1 = 9.
  tiles_[SIZE * at.y + at.x] = tile;
  return tile;
}

void Game::RebuildTiles() {
  for (const Cell at : TileBoard::Cells()) {
    // The entry of a cell that stays empty is not cleared, so TileAt relies on the handle reading
    // null once its object is destroyed.
    if (Tile* tile = TileAt(at)) tile->object().DestroyNow();
    if (grid.At(at) != 0) CreateTile(at);
  }
}

void Game::ClearBoard() {
  // Emptied before the rebuild, which then only removes tiles and makes none.
  grid = {};
  slides_.clear();
  RebuildTiles();
}

void Game::RefreshLabels() {
  for (Label* label : {_text_Score, _text_over_score}) ShowNumber(label, score);
  for (Label* label : {_text_coin, _text_over_coin}) ShowNumber(label, coin.Total());
  for (Label* label : {_text_Best, _text_over_bestscore}) ShowNumber(label, best_.Value());
}

void Game::RestartGame() {
  coin.Reset();
  score = 0;
  ClearBoard();
  gameState = GameStates::loaded;
  RefreshLabels();
  if (Game_Over) Game_Over->SetActive(false);
}

void Game::ExitGame() {
  best_.Submit(score);
  coin.Pay();
  LeaveGame();
}

void Game::ButtonIsExitGame() {
  if (Game_Over && Game_Over->IsActive()) return ExitGame();
  Game_IsExit->SetActive(true);
}

void Game::ButtonYes() {
  Game_IsExit->SetActive(false);
  // Ends the game instead of leaving: the next frame opens Game_Over, and going back from there
  // exits.
  gameState = GameStates::over;
}

void Game::ButtonNo() { Game_IsExit->SetActive(false); }

}  // namespace minigames::Game2048
