// How the board builds a level.

#include "minigames/puzzles/draw_line/game_manager.h"
#include "minigames/puzzles/draw_line/screens/audio_sources.h"
#include "platform/render/sprite_view.h"

namespace minigames::GameDrawLine {

using namespace platform;

namespace {

// ResetGameContents finds old cells and lines by the first two tags. The third marks the picture
// on a dot, which is a child of its cell and goes with it.
constexpr char kCellTag[] = "GameTag1", kLineTag[] = "GameTag2", kContentTag[] = "GameTag3";

void FindUnlessSet(Handle<Object>& object, std::string_view path) {
  if (!object) object = FindObject(path);
}

Object& Make(const Template& recipe, Object& parent) {
  // OnEnable catches this, logs an error and leaves the game without a board.
  if (!recipe) throw std::runtime_error("a template is missing");
  return Instantiate(recipe, parent);
}

}  // namespace

// ShowBoard uses the result unchecked, but asks just for cells that hold a dot.
Object* GameManager::ContentOf(int index) const { return FindChildByTag(cells_[index], kContentTag); }

void GameManager::OnEnable() {
  ShowNumbers();
  FindSceneObjects();
  try {
    InitData();
    CreateNewLevel();
  } catch (const std::exception&) {
    // A failure can come after the board was made, so it is dropped here. isRunning is set at the
    // very end of the set-up, so a first level that fails never starts taking input.
    board.reset();
    LogError(
        "Make sure you have selected a level, and there are no empty references in GameManager component");
  }
}

void GameManager::FindSceneObjects() {
  FindUnlessSet(grid, "Grid");
  FindUnlessSet(gridContentsTransform, "Grid/Contents");
  FindUnlessSet(gridTopPivotTransform, "GridTopPivot");
  FindUnlessSet(gridBottomPivotTransform, "GridBottomPivot");
  FindUnlessSet(gridLinesTransfrom, "GridLines");
  // With a timer already set, the condition is null and the search is skipped.
  if (const Object* time = timer ? nullptr : FindObject("Time")) timer = time->Get<Timer2>();
  // Without the audio sources the speaker stays empty, and RayCast then plays no sounds.
  if (!effectsAudioSource && AudioSources::Instance)
    effectsAudioSource = AudioSources::Instance->Source(AudioSources::kEffects);
}

void GameManager::InitData() {
  GameDrawLineData& run = Service<GameDrawLineData>();
  // Missions count from 0 in the run but from 1 in the scene: 0 stands for "Mission-1".
  const Object* mission = obj_value->Child(fmt::format("Mission-{}", run.Current_Big_Level + 1));
  Mission::wantedMission = mission ? mission->Get<Mission>() : nullptr;
  // CheckLevelComplete compares against this number to know when a mission is finished.
  run.Current_Big_Level_Count =
      static_cast<int>(Mission::wantedMission->levelsManagerComponent->levels.size());
  wantlevel_id = run.Wantlevel_id;
}

// The order matters: the pairs are placed in cells and sized by the first of them, so the grid
// must exist before them. Input is allowed last, when everything it touches is there.
void GameManager::CreateNewLevel() {
  ResetGameContents();
  BuildTheGrid();
  SettingUpPairs();
  timer->Stop();
  timer->StartCounting();
  isRunning = true;
}

void GameManager::ResetGameContents() {
  // Searching by tag also removes cells and lines that are not in the lists, such as ones placed
  // in the scene beforehand.
  for (const char* tag : {kCellTag, kLineTag}) {
    for (Object* old : FindAllWithTag(tag)) old->Destroy();
  }
  cells_.clear();
  strokes_.clear();
}

void GameManager::BuildTheGrid() {
  const int rows = Mission::wantedMission->rowsNumber, columns = Mission::wantedMission->colsNumber;
  const Vec2 corner = gridTopPivotTransform->Position();
  const Vec2 gridSize = glm::abs(Vec2(gridBottomPivotTransform->Position()) - corner);
  const Vec2 size = gridSize / Vec2(columns, rows);
  for (int index = 0; index < rows * columns; ++index) {
    // Cells run row by row from the top left, and the half steps lead to their middles. With the
    // corner at (-3, 3) and 6 by 6 cells of size 1, index 7 is column 1 of row 1, with its middle
    // at (-1.5, 1.5).
    const Vec2 middle = corner + size * Vec2(index % columns + 0.5f, -(index / columns + 0.5f));
    cells_.emplace_back(Make(cellTemplate, *gridContentsTransform)
                            .SetName(fmt::format("GridCell-{}", index + 1))
                            .SetTag(kCellTag)
                            .SetPosition(Vec3(middle, gridCellZPosition))
                            .SetLocalScale(Vec3(size, 1)));
  }
}

void GameManager::SettingUpPairs() {
  const Mission& mission = *Mission::wantedMission;
  // Level ids start at 1. An id outside the list makes `at` throw, which OnEnable turns into a
  // failed set-up.
  currentLevel = mission.levelsManagerComponent->levels.at(wantlevel_id - 1);
  board.emplace(mission.rowsNumber, mission.colsNumber, currentLevel);

  const Vec3 cell = cells_.at(0)->LocalScale();
  // At the default factor of 0.7, square cells give 0.7, and cells of 1.5 by 1 give 0.7 * 1.5 / 1
  // = 1.05. The line width derives from this too: 0.35 for square cells.
  const float scale = cellContentScaleFactor * std::max(cell.x, cell.y) / std::min(cell.x, cell.y);
  for (size_t i = 0; i < currentLevel.dotsPairs.size(); ++i) {
    const int first = currentLevel.dotsPairs[i].firstDot.index,
              second = currentLevel.dotsPairs[i].secondDot.index;
    CreateContent(first, scale, fmt::format("Pair{}-FirstElement", i + 1));
    CreateContent(second, scale, fmt::format("Pair{}-SecondElement", i + 1));
    // One stroke for each pair, in the order of the pairs, since ShowBoard picks strokes by line
    // index. Too few colours for the pairs make `at` throw.
    CreateGridLine(scale * gridLineWidthFactor, color_cell.at(i), fmt::format("Line {}-{}", first, second));
  }
  CreateDraggingElement(mission.missionColor.WithAlpha(draggingElementAlpha),
                        scale * Vec3(draggingElementScaleFactor, draggingElementScaleFactor, 1));
  ShowBoard();
}

void GameManager::CreateContent(int cell, float scale, std::string name) {
  // The pair comes from the board, so the board has to be made before the dots.
  const int pair = board->gridCells[cell].elementPairIndex;
  const Color color = color_cell.at(pair);
  Object& content = Make(contentTemplate, *cells_[cell]).SetName(std::move(name)).SetTag(kContentTag);
  content.SetLocalPosition(cellContentZPosition * kForward).SetLocalScale(scale);
  content.Get<SpriteView>()->material.color = color;
  Label& number = *Handle(content.Child("Number"))->Get<Label>();
  number.SetText(currentLevel.showPairsNumber ? std::to_string(pair + 1) : "");
  // The inverse of the dot's colour, to stand out against it: (1, 0.8, 0) gives (0, 0.2, 1).
  number.color = {1 - color.r, 1 - color.g, 1 - color.b, 1};
}

void GameManager::CreateGridLine(float width, Color color, std::string name) {
  LineStroke& stroke =
      *Make(lineTemplate, *gridLinesTransfrom).SetName(std::move(name)).SetTag(kLineTag).Get<LineStroke>();
  stroke.SetWidth(width);
  stroke.SetColor(color);
  strokes_.emplace_back(stroke);
}

void GameManager::CreateDraggingElement(Color color, Vec3 scale) {
  // Made once and kept: it carries no tag, so a reset leaves it alone, and a later level just
  // gives it a new size and colour.
  if (!dragging_element_) dragging_element_ = Make(draggingTemplate, object()).SetName("DraggingElement");
  dragging_element_->SetLocalScale(scale).Get<SpriteView>()->material.color = color;
  // Starts it hidden, with its particles stopped. This draws the board as well, so the strokes and
  // dots must be there by now.
  Release();
}

}  // namespace minigames::GameDrawLine
