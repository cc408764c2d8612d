/*
 * Furnishes the line-drawing game with its levels, templates, pictures and colours, and handles
 * the passage between levels. AddLineBoard makes the missions first and hands them to the
 * GameManager, along with the functions that build a cell, a line, an egg and the finger's mark.
 * SendOffBoard later takes the cells out of a solved board and onto a card that survives the
 * change of scene. AddBlackArea is independent of both and makes an overlay whose fades follow the
 * "Running" flag.
 */
#include "scenes/puzzles/draw_line/board_art.h"

#include "art/sound/sounds.h"
#include "minigames/puzzles/draw_line/level_maker.h"
#include "minigames/puzzles/draw_line/progress/data_manager.h"
#include "minigames/puzzles/draw_line/progress/missions.h"
#include "minigames/puzzles/draw_line/screens/dialogs.h"
#include "platform/animation/tween.h"
#include "platform/physics/area.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/world_canvas.h"
#include "scenes/games/dressing.h"

namespace scenes::puzzles {

using namespace games;
using namespace minigames::GameDrawLine;
using namespace platform;

namespace {

// Stands in for depth, as everything lies in one plane. SendOffBoard counts up from the finger's
// order as the highest, so a new entry belongs before it.
enum DrawOrder { kCellOrder, kBackgroundOrder, kLineOrder, kEggOrder, kNumberOrder, kFingerOrder };

constexpr int kPixels = 192;
// On a board of side 5.2 with six cells to a side, a line is 0.36 * 5.2 / 6 = 0.312 wide.
constexpr float kLineShareOfCell = 0.36f;

SpriteView& AddSprite(Object& object, TextureRef texture, DrawOrder order, Vec2 size = Vec2(1)) {
  SpriteView& view = object.Add<SpriteView>(std::move(texture), size);
  view.material.order = order;
  return view;
}

void BuildCell(Object& cell) {
  cell.Add<Area>();
  AddSprite(cell, Drawing("socket", kPixels), kCellOrder);
  AddSprite(cell.AddChild("background"), Drawing("cell_glow", kPixels), kBackgroundOrder);
}

void BuildPiece(Object& piece) {
  Material& material = piece.Add<LineView>().material;
  material = FlatMaterial();
  material.order = kLineOrder;
}

void BuildLine(Object& line) { line.Add<LineStroke>().piece = {"LinePiece", BuildPiece}; }

void BuildEgg(Object& egg) {
  // The egg gets no picture here; AddMissions stores the plain and the hatched one with each pair
  // of dots.
  AddSprite(egg, nullptr, kEggOrder);
  Label& number = AddWorldText(egg, "Number", {}, Vec2(0.36f));
  number.outline = 0.14f;
  number.outline_color = kWhite;
  number.object().SetLocalPosition(-0.26f * kUp).Get<View>()->material.order = kNumberOrder;
}

void BuildFinger(Object& finger) {
  AddSprite(finger, Drawing("ripple", kPixels), kFingerOrder);
  ParticleRecipe sparkles = art::EffectRecipe(art::Effect::kSparkles);
  // Without the burst and with looping on, the effect becomes a steady trail.
  sparkles.burst = 0;
  sparkles.loops = true;
  finger.AddChild("ColorsEffect").SetLocalScale(0.6f).Add<Particles>(sparkles, false).material.order =
      kFingerOrder;
}

// The points of a line lie in the world; this copy of a level or upright one moves with its parent.
void AddLineSprite(Object& parent, const LineView& line) {
  constexpr float kDotShareOfPicture = 0.875f;
  // Only the two ends count, so the line has to be straight.
  const Vec3 from = line.points.front(), to = line.points.back();
  const auto add = [&](TextureRef shape, Vec3 middle, Vec2 size) {
    SpriteView& view =
        AddSprite(parent.AddChild("Line").SetPosition(middle), std::move(shape), kLineOrder, size);
    view.material.color = line.material.color;
  };
  add(nullptr, (from + to) / 2.0f, glm::max(glm::abs(Vec2(to - from)), line.width));
  add(Texture::FromAsset("effects/dot.svg"), to, Vec2(line.width / kDotShareOfPicture));
}

Object& AddMissions() {
  Object& missions = NewObject("Missions");
  for (int number = 0; number < kMissionCount; ++number) {
    // Missions count from 0 in the code and from 1 in their names.
    Object& object = missions.AddChild(fmt::format("Mission-{}", number + 1));
    LevelsManager& levels = object.Add<LevelsManager>();
    levels.numberOfRows = levels.numberOfCols = GridSideOf(number);
    levels.levels = MakeLevels(number);
    for (Level& level : levels.levels) {
      for (Level::DotsPair& pair : level.dotsPairs) {
        pair.sprite = Drawing("dot_egg", kPixels);
        pair.connectSprite = Drawing("dot_hatched", kPixels);
      }
    }
    object.SetTag(DataManager::kMissionTag).Add<Mission>();
  }
  NewObject("DataManager").Add<DataManager>();
  missions.Add<Missions>();
  return missions;
}

}  // namespace

GameManager& AddLineBoard(float side) {
  Object& missions = AddMissions();
  NewObject("Grid").AddChild("Contents");
  NewObject("GridLines");
  // The pivots mark opposite corners: for a side of 5.2 they are (-2.6, 2.6) and (2.6, -2.6).
  NewObject("GridTopPivot").SetPosition({-side / 2, side / 2, 0});
  NewObject("GridBottomPivot").SetPosition({side / 2, -side / 2, 0});

  GameManager& board = NewObject("GameScene").Add<GameManager>();
  board.obj_value = missions;
  board.cellTemplate = {"GridCell", BuildCell};
  board.lineTemplate = {"Line", BuildLine};
  board.contentTemplate = {"Content", BuildEgg};
  board.draggingTemplate = {"DraggingElement", BuildFinger};
  // The camera has perspective, so all lie in one plane and the draw order sorts them.
  board.gridLineZPosition = board.cellContentZPosition = board.draggingElementZPosition = 0;
  board.cellContentScaleFactor = 0.98f;
  board.draggingElementScaleFactor = 1.3f;
  // A line's width does not follow the cells' size by itself.
  board.gridLineWidthFactor =
      kLineShareOfCell * side / GridSideOf(Service<GameDrawLineData>().Current_Big_Level);
  board.color_cell = {Rgb(0xFF6B5E), Rgb(0xFFDD3C), Rgb(0x52C4FF),
                      Rgb(0x8CEB4F), Rgb(0xC99BFF), Rgb(0xFFA0D2)};
  board.waterBubbleSFX = art::Sound("bubble");
  board.connectedSFX = art::Sound("match");
  return board;
}

void SendOffBoard(GameManager& board, float side, Color face) {
  // Lifts the card over the board of the next scene, which is on show at the same time: a cell's
  // order of 0 becomes 7, while the new finger has 5.
  constexpr int kAboveNextBoard = kFingerOrder + 2;
  constexpr float kBowSeconds = 0.6f, kFlightSeconds = 0.4f;
  Object& card = NewObject("SolvedBoard");
  card.KeepAcrossScenes();
  SpriteView& backing = card.Add<SpriteView>(nullptr, Vec2(side));
  backing.material.color = face;
  backing.material.order = kCellOrder - 1;
  for (const GridCell& cell : board.board->gridCells) {
    // The cells leave their old name and tag behind, so that a search in the next scene does not
    // find them. With their areas off they no longer react to touch either.
    Object& piece = board.CellObject(cell.index).SetName("SolvedCell").SetTag("").SetParent(&card);
    piece.Get<Area>()->SetEnabled(false);
  }
  for (const LineView* line : board.gridLinesTransfrom->AllInChildren<LineView>()) AddLineSprite(card, *line);
  // The card now carries copies of the lines, so the originals are hidden.
  board.gridLinesTransfrom->SetActive(false);
  // This has to follow the last addition to the card, or late parts would keep their low order.
  for (View* view : card.AllInChildren<View>()) view->material.order += kAboveNextBoard;

  TweenPosition(card, {0, side, 0}, kFlightSeconds).Delay(kBowSeconds).Easing(Ease::kInBack);
  TweenScale(card, Vec3(0), kFlightSeconds).Delay(kBowSeconds).Easing(Ease::kInBack);
  // The card goes after 0.6 + 0.4 = 1 second, just as both tweens end.
  card.Destroy(kBowSeconds + kFlightSeconds);
}

void AddBlackArea() {
  constexpr float kDimSeconds = 0.1f, kClearSeconds = 0.3f, kDimness = 0.3f;
  const auto fade = [](float length, Track<float> alpha) {
    return Share(AnimationClip{.length = length,
                               .properties = {{"", PropertyOf("alpha", &Group::alpha), std::move(alpha)}}});
  };
  StateGraph graph;
  graph.State("Clear", fade(kClearSeconds, {{0, kDimness}, {kClearSeconds, 0}}));
  graph.State("Dark", fade(kDimSeconds, {{0, 0}, {kDimSeconds, kDimness}}));
  // No blending is needed, because a finished fade ends at the alpha where the other begins.
  graph.From("Clear").To("Dark").When(IsTrue("Running")).Blend(0);
  graph.From("Dark").To("Clear").When(IsFalse("Running")).Blend(0);

  Picture& dark = theme::Illustration(NewCanvas("Overlay", 2), "BlackArea", Place::Fill(), {});
  dark.color = Rgb(0x1C1F52);
  dark.object().Add<Group>();
  // Unscaled time lets the fades run on while the game's time is slowed or stopped.
  dark.object().Add<Animator>(Share(std::move(graph))).unscaled_time = true;
  dark.object().Add<BlackArea>();
}

}  // namespace scenes::puzzles
