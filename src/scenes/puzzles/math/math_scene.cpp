/*
 * Builds the arithmetic puzzle: a menu window with a sample sum, a game window with answer tiles,
 * and a canvas for the HUD, result and exit question. Build creates the controller early because
 * the helpers fill its widget fields and route button clicks to its methods. The controller
 * answers through its asked, answered and level_rose events, which AddReactions turns into fruit
 * on the blackboard, shaking tiles, flying coins and moves of the buddy. The hand hint reads the
 * same controller to decide where to point.
 */
#include "art/sound/sounds.h"
#include "minigames/common/hand_hint.h"
#include "minigames/puzzles/math/game_math_controller.h"
#include "minigames/puzzles/math/sound_controller.h"
#include "platform/animation/tween.h"
#include "scenes/games/dressing.h"
#include "scenes/games/result.h"
#include "scenes/puzzles/board_stage.h"
#include "scenes/puzzles/puzzle_scenes.h"

namespace scenes::puzzles {
namespace {

using namespace games;
using namespace minigames;
using namespace minigames::GameMath;
using namespace platform;
using Game = GameMathController;

constexpr char kBuddy[] = "Tric";
constexpr char kMusic[] = "music_meadow";
constexpr char kSoundOnGlyph[] = "\uF028";

// Chalk on the board, with fruit under each number of a small addition for a child to count.
class Blackboard : public Component {
 public:
  // Must not be a child of this object, because Show destroys the children each time.
  // AddBlackboard makes it a sibling.
  Handle<Label> expression;

  void Show(const Sum& sum) {
    constexpr int kMostFruit = 10;
    // Both numbers must fit their pile: 7 + 10 is drawn, while 11 + 2 or any other operation
    // leaves the board without fruit.
    const bool is_countable =
        sum.operation == Operation::kAdd && std::max(sum.first, sum.second) <= kMostFruit;
    // Clears the last question's piles before the early return, or they would stay beside a sum
    // that has no fruit of its own.
    object().DestroyChildren();
    // The text moves up to make room for the piles and drops back when there are none.
    WidgetOf(*expression).SetAnchoredPosition({0, is_countable ? 10 : -70});
    if (!is_countable) return;
    AddPile(-235, sum.first, "minigames/apple.svg");
    AddPile(235, sum.second, "minigames/pear.svg");
  }

 private:
  void AddPile(float x, int count, const Sprite& fruit) {
    // Five fruits of 84 take 420 of the 430 width, and the two rows needed for ten take 168 of the
    // 170 height. A larger limit in Show would need a larger grid.
    constexpr int kPerRow = 5;
    Object& pile = AddGrid(object(), "Pile", Place::Sized(430, 170, {x, 0}), kPerRow, 0);
    for (int i = 0; i < count; ++i) theme::Illustration(pile, "Fruit", Place::Sized(84, 84), fruit);
  }
};

// Serves both the menu and the game window. The text starts empty, so the caller or the controller
// has to supply it.
Blackboard& AddBlackboard(Object& parent) {
  Blackboard& board = AddWidget<Blackboard>(parent, "Piles", Place::Top(170, 255));
  board.expression = theme::Headline(parent, "Expression", Place::At(anchor::kTop, {}, {940, 270}), {}, 215);
  board.expression->wraps = false;
  board.expression->outline_color = Rgb(0x17493C);
  return board;
}

void AddAnswers(Game& game, Object& window) {
  game.randomColors = {palette::kRed, palette::kBlue, palette::kOrange, palette::kPurple};
  for (int i = 0; i < kAnswerCount; ++i) {
    // Fills two columns row by row: indices 0 and 1 share the upper row at -78, 2 and 3 the lower
    // one at -354. The tiles are 486 apart across and 276 down, leaving gaps of 24 and 18.
    const Place place = Place::Sized(462, 258, {i % 2 ? 243 : -243, i / 2 ? -354 : -78});
    Button& button = theme::TileButton(window, fmt::format("Answer{}", i + 1), place, {});
    game.answers[i] = theme::Headline(button.object(), "Text", Place::Fill({10, 2, 10, -16}), {});
    game.answers[i]->wraps = false;
    game.answers[i]->outline = 0.06f;
    game.answers[i]->drop = 0.035f;
    // The index is captured by value, as the loop variable is gone by the time of a click. It must
    // match the slot in game.answers, which AddReactions and SuggestedTap use to find the tile
    // again.
    button.clicked.Subscribe(game, [&game, i] { game.CheckAnswer(i); });
  }
}

TextUnicode& AddSoundSwitch(Object& parent, SoundController& sounds) {
  Button& button = theme::IconButton(parent, "Sound", Place::At(anchor::kBottomRight, {-36, 36}, Vec2(170)),
                                     {}, palette::kBlue);
  // The glyph widget added next draws the picture instead, so the button's own icon has to go.
  button.object().Child("Icon")->DestroyNow();
  TextUnicode& icon =
      AddWidget<TextUnicode>(button.object(), "Glyph", Place::Span({0.17f, 0.21f}, {0.83f, 0.87f}));
  // The text acts as a key to one of two icons, so setting the text swaps the picture.
  icon.glyphs = {{kSoundOnGlyph, Icon("sound_on")}, {SoundController::kMutedGlyph, Icon("sound_off")}};
  icon.SetText(kSoundOnGlyph);
  OnClick(button, sounds, &SoundController::switchSound);
  return icon;
}

void AddMenu(Game& game, Object& window) {
  // A fixed sample, with its operation left at the default.
  const Sum example{.first = 2, .second = 3};
  Blackboard& board = AddBlackboard(window);
  board.expression->SetText(example.Text());
  board.Show(example);
  OnClick(AddPlayButton(window, Place::Sized(390, 390, {0, -200})), game, &Game::StartPlay);
  game.menuWindow = window;

  Object& speaker = NewObject("Sounds");
  speaker.Add<Speaker>();
  SoundController& sounds = speaker.Add<SoundController>();
  sounds.wrong = art::Sound("wrong");
  sounds.levelUp = art::Sound("level_up");
  sounds.bestScore = art::Sound("star");
  sounds.gameover = art::Sound("win");
  // The switch needs the controller for its click and the controller needs the switch's icon, so
  // the controller exists first and receives the icon afterwards.
  sounds.soundIcon = AddSoundSwitch(window, sounds);
}

void AddReactions(Game& game, Buddy& buddy, Blackboard& board, Object& canvas) {
  game.asked.Subscribe(board, [&game, &board] {
    board.Show(game.question);
    Pop(game.expression->object(), 0.5f);
  });
  game.answered.Subscribe(buddy, [&game, &buddy](int answer, bool is_right) {
    // The label's parent is the tile itself, because AddAnswers puts the label directly into the
    // button.
    Object& button = *game.answers[answer]->object().Parent();
    if (!is_right) {
      // A second wrong tap during a shake starts no new one, which would take the displaced
      // position as its rest. The buddy still reacts to that tap.
      if (!IsTweening(button))
        TweenShake(button, 0.35f, {.strength = 22, .vibrations = 22, .randomness = 10});
      return buddy.Oops();
    }
    PlaySound("correct");
    FlyToCounter(*game.coinValue, ScreenPoint(button));
    Burst(art::Effect::kStars, buddy.Head(), 0.9f);
    buddy.Hop();
  });
  game.level_rose.Subscribe(buddy, [&game, &buddy, &canvas] {
    FloatText(canvas, ScreenPoint(buddy.Head()), fmt::format("Level {}", game.currentLevel));
    Burst(art::Effect::kConfetti, buddy.Head());
    buddy.Cheer();
  });
}

// The play button, and then the first answer.
std::vector<Vec2> SuggestedTap(const Game& game) {
  if (game.inMenu) return {ScreenPoint(*game.menuWindow->Child("Play"))};
  // An empty list means no hint. The first point scored ends the hints for the answers.
  if (!game.isPlaying || game.score > 0) return {};
  const Rect button = WidgetOf(*game.answers[game.question.trueID]).ScreenRect();
  // Points right of the middle of the number: a label at (100, 200) sized 400 by 200 gives (400,
  // 290).
  return {button.min + button.Size() * Vec2(0.75f, 0.45f)};
}

void AddPanels(Game& game, Object& canvas) {
  const ResultPanel result = AddGameResult(canvas, kBuddy, 0, "");
  Wire(result, game.failWindow, {game.ResultScoreValue, game.ResultCoinValue, game.ResultHigthScoreValue},
       game, &Game::StartPlay, &Game::BackTOSelectGameScene);
  Button& menu =
      theme::IconButton(result.buttons, "Menu", theme::kLarge, Icon("menu"), palette::kBlue, "Menu");
  // Moves the menu button from the end of the row to second place.
  menu.object().SetSiblingIndex(1);
  OnClick(menu, game, &Game::gotoMenu);
  Wire(AddExitQuestion(canvas), game.isexitWindow, game, &Game::ButtonYes, &Game::ButtonNo);
}

void Build() {
  BoardStage& stage =
      AddBoardStage({.setting = Orchard(), .buddy = kBuddy, .frame = Rgb(0xE5A55F), .face = Rgb(0x2E7D66)});
  Object& root = NewObject("Game");
  Speaker& tick = root.Add<Speaker>();
  tick.clip = art::Sound("tick");
  tick.volume = 0.5f;
  Game& game = root.Add<Game>();
  AddMusic(NewObject("Music"), kMusic);

  Object& windows = NewCanvas("Windows");
  AddMenu(game, stage.AddBoardWidget(windows, "MenuWindow"));
  game.gameWindow = stage.AddBoardWidget(windows, "GameWindow");
  Blackboard& board = AddBlackboard(*game.gameWindow);
  // The controller and the blackboard share this label: the controller holds it as its expression,
  // while Show shifts it to fit the fruit.
  game.expression = board.expression;
  AddAnswers(game, *game.gameWindow);

  Object& canvas = NewCanvas("Canvas", 1);
  const Hud hud = AddHud(canvas);
  stage.hud = hud.root.Get<Widget>();
  Wire(hud, {game.scoreValue, game.coinValue, game.bestScoreValue}, game, &Game::ButtonIsExitGame);
  game.slider = AddHudBar(hud, "Time", Icon("clock"));
  // The lambda reads the game when called, so the hint follows the current question.
  AddHandHint(canvas, [&game] { return SuggestedTap(game); }).idle_seconds = 2.5f;
  AddPanels(game, canvas);
  AddReactions(game, *stage.buddy, board, canvas);
}

}  // namespace

SceneRecipe MathScene() { return RecipeOf(Build, {{kBuddy}, {}, {kMusic}}); }

}  // namespace scenes::puzzles
