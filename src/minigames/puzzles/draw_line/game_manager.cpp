/*
 * Runs a level once it is built: it turns the pointer into steps on the LineBoard, draws the
 * result, and ends the level when the board is solved or the countdown is over. The board holds
 * the truth about lines and cells, and ShowBoard copies it to the scene after a change. A press
 * starts a drag, later frames move it, and Release ends it, whether the pointer was lifted, a pair
 * was joined or play stopped. Both endings go through StopPlay, which clears isRunning and so
 * shuts off input and countdown.
 */
#include "minigames/puzzles/draw_line/game_manager.h"

#include "app/services/ads/ads.h"
#include "minigames/common/best_score.h"
#include "minigames/common/hud.h"
#include "minigames/common/pointer_on_plane.h"
#include "minigames/puzzles/draw_line/level_maker.h"
#include "minigames/puzzles/draw_line/screens/dialogs.h"
#include "minigames/puzzles/draw_line/ui_events.h"
#include "platform/input/input.h"
#include "platform/physics/area.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_view.h"

namespace minigames::GameDrawLine {

using namespace platform;

namespace {

BestScore BestCups() { return BestScore("GameDrawLineCup"); }

}  // namespace

void GameManager::OnDisable() {
  if (timer) timer->Stop();
}

void GameManager::OnFrame() {
  if (isRunning) EheckGameOver();
  // Checked again because the countdown may just have ended the level.
  if (!isRunning) return;
  const Input& input = Service<Input>();
  if (input.PointerPressed()) {
    RayCast(ClickType::Began);
  } else if (input.PointerReleased()) {
    Release();
  }
  // This comes before the drawing below: joining a pair calls Release, which clears the flag, so
  // the hidden dragging element is not switched on again.
  if (board->CurrentLine()) RayCast(ClickType::Moved);
  if (drawDraggingElement) DrawDraggingElement();
}

void GameManager::RayCast(ClickType clickType) {
  const std::optional<Vec3> point = PointerOnPlane(gridCellZPosition);
  const Area* area = point ? AreaAt(*point) : nullptr;
  const auto found = std::ranges::find(cells_, area ? &area->object() : nullptr, &Handle<Object>::Get);
  if (found == cells_.end()) return;
  const int cell = static_cast<int>(found - cells_.begin());

  if (clickType == ClickType::Began) {
    // Read before the click, which may change it. A press on a used cell starts no drag.
    const bool erases = board->gridCells[cell].currentlyUsed;
    board->GridCellClickBegan(cell);
    if (erases) return Release();
    drawDraggingElement = true;
    dragging_element_->GetInChildren<Particles>()->Play();
    if (const Line* line = board->CurrentLine())
      dragging_element_->Get<SpriteView>()->material.color =
          color_cell[line->index].WithAlpha(gridCellTopBackgroundAlpha);
    return;
  }

  // Taken before the step and the release, because the `connected` event still has to name this
  // line afterwards.
  const Line& line = *board->CurrentLine();
  const LineBoard::Step step = board->GridCellClickMoved(cell);
  ShowBoard();
  if (effectsAudioSource && step == LineBoard::Step::kExtended)
    effectsAudioSource->PlayOneShot(waterBubbleSFX);
  if (step != LineBoard::Step::kConnected) return;
  if (effectsAudioSource) effectsAudioSource->PlayOneShot(connectedSFX);
  Release();
  connected.Raise(line);
  CheckLevelComplete();
}

// Also called when no drag is under way, for instance by StopPlay and RefreshGrid. It needs both
// the board and the dragging element to exist.
void GameManager::Release() {
  drawDraggingElement = false;
  dragging_element_->GetInChildren<Particles>()->Stop();
  dragging_element_->Get<SpriteView>()->SetEnabled(false);
  board->Release();
  ShowBoard();
}

void GameManager::DrawDraggingElement() {
  dragging_element_->Get<SpriteView>()->SetEnabled(true);
  if (const std::optional<Vec3> point = PointerOnPlane(draggingElementZPosition))
    dragging_element_->SetPosition(*point);
}

void GameManager::ShowBoard() {
  for (const Line& line : board->gridLines) {
    LineStroke& stroke = *strokes_[line.index];
    stroke.CutTo(line.path.size());
    for (const int cell : line.path) stroke.AddPoint(Vec3(Vec2(cells_[cell]->Position()), gridLineZPosition));
  }
  for (const GridCell& cell : board->gridCells) {
    // A line's index is looked up only for a cell in use. Cells of a line that is still being
    // drawn do not count as joined.
    const bool is_joined = cell.currentlyUsed && board->gridLines[cell.gridLineIndex].completedLine;
    SpriteView& background = *Handle(cells_[cell.index]->Child("background"))->Get<SpriteView>();
    background.SetEnabled(is_joined);
    if (is_joined)
      background.material.color = color_cell[cell.gridLineIndex].WithAlpha(gridCellTopBackgroundAlpha);
    if (cell.isEmpty) continue;
    const Level::DotsPair& pair = currentLevel.dotsPairs[cell.elementPairIndex];
    ContentOf(cell.index)->Get<SpriteView>()->material.texture = is_joined ? pair.connectSprite : pair.sprite;
  }
}

void GameManager::ShowNumbers() {
  const GameDrawLineData& run = Service<GameDrawLineData>();
  for (Label* label : {cup1, cup1_over}) ShowNumber(label, run.Current_Cup);
  for (Label* label : {cup2_best, cup2_over}) ShowNumber(label, BestCups().Value());
  for (Label* label : {coin, coin_over}) ShowNumber(label, run.Current_Coin);
  // `currentlevel` is the label, while `currentLevel` is the data of the level.
  if (currentlevel) currentlevel->SetText(fmt::format("Level {}", run.Wantlevel_id));
}

void GameManager::StopPlay() {
  timer->Stop();
  isRunning = false;
  Release();
}

void GameManager::CheckLevelComplete() {
  if (!board->IsSolved()) return;
  // Stops the countdown too, so the time cannot run out on a solved level while the next scene
  // loads.
  StopPlay();
  GameDrawLineData& run = Service<GameDrawLineData>();
  BestCups().Submit(++run.Current_Cup);
  // The first mission pays 1 coin a level, the third pays 3.
  run.Current_Coin += run.Current_Big_Level + 1;
  // Shown before the level number moves on, so the label still names the level just solved.
  ShowNumbers();
  solved.Raise();
  // With 10 levels, solving the tenth gives 11, so the next mission begins at level 1. The last
  // mission has no successor and starts over.
  if (++run.Wantlevel_id > run.Current_Big_Level_Count) {
    run.Current_Big_Level = std::min(run.Current_Big_Level + 1, kMissionCount - 1);
    run.Wantlevel_id = 1;
  }
  BlackArea::Show();
  UIEvents::instance->LoadNextScene();
}

// Takes off whole seconds, at most one a frame. With 20 seconds to play, the bar drops by 0.05 at
// a time and stands at 0.65 after seven.
void GameManager::EheckGameOver() {
  if (!is_rune) return;
  time_add += Time::Delta();
  if (time_add < 1) return;
  time_add = 0;
  current_time -= 1;
  if (progress) progress->fill = current_time / time_count;
  if (current_time > 0) return;

  is_rune = false;
  StopPlay();
  over_obj->SetActive(true);
  if (PlayerCamera) PlayerCamera->SetEnabled(false);
  timed_out.Raise();
  app::ShowInterstitialThen("", *this, {});
}

// Does nothing once the level has ended. The drag is dropped before the paths are cleared, and the
// board is drawn again because Release still showed the old lines.
void GameManager::RefreshGrid() {
  if (!isRunning) return;
  timer->Stop();
  Release();
  for (Line& line : board->gridLines) board->ClearPath(line);
  ShowBoard();
  timer->StartCounting();
}

}  // namespace minigames::GameDrawLine
