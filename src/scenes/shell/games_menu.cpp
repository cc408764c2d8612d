/*
 * Builds the menu of mini-games from one table: each entry gives a card its scene, picture and
 * colour. BuildGamesMenu makes the canvas, the menu component that the buttons call, the header
 * and then the cards. The card grid starts without a real size, and FittedGrid measures the room
 * below the header on each frame to choose its columns and scale. GamesMenu pairs this builder
 * with a job that warms the music beforehand.
 */
#include "app/screens/ui_games.h"
#include "app/services/layout/ui_position.h"
#include "app/services/player_prefs_key.h"
#include "art/sound/sounds.h"
#include "platform/animation/tween.h"
#include "platform/core.h"
#include "platform/ui/theme.h"
#include "scenes/shell/shell_scenes.h"

namespace scenes {

using namespace platform;

namespace {

constexpr char kMusic[] = "music_meadow";

struct Game {
  const char* scene;  // Also the name of its button and of its caption's term.
  const char* picture;
  Color color;
};

constexpr Game kGames[] = {
    {"GameMemory", "memory", palette::kPurple},    {"GameMole", "mole", palette::kGreen},
    {"GameDrawLine", "draw_line", palette::kPink}, {"GameMath", "math", palette::kBlue},
    {"GameJump", "jump", palette::kTeal},          {"GameCar", "car", palette::kRed},
    {"GameRocket", "rocket", palette::kOrange},    {"GameBreak", "break", palette::kPurple},
    {"GameBlocks", "blocks", palette::kBlue},      {"Game2048", "2048", palette::kYellow},
};

constexpr Vec2 kCardSize{470, 300};
constexpr float kHeaderHeight = 200;

// Gives its grid the number of columns at which the cards come out largest, and scales it to fit.
class FittedGrid : public Component {
 public:
  // Tries each column count and keeps the one whose full block of cards can be drawn largest. Ten
  // cards in 3 columns need (10 + 2) / 3 = 4 rows, in integer division that rounds up.
  void OnFrame() override {
    const Vec2 room = WidgetOf(*this).ParentWidget()->Size();
    const int count = static_cast<int>(object().Children().size());
    float best = 0;
    for (int columns = 1; columns <= count; ++columns) {
      const Vec2 needed = Vec2(columns, (count + columns - 1) / columns) * (kCardSize + theme::kGap);
      const float scale = std::min(room.x / needed.x, room.y / needed.y);
      // On a tie the smaller number of columns stays. A room without width or height never beats
      // 0, so the grid is then scaled to nothing.
      if (scale <= best) continue;
      best = scale;
      object().Get<Layout>()->columns = columns;
      // The grid keeps its unscaled size and is shrunk or enlarged as a whole below, so the cards'
      // own measures stay valid.
      WidgetOf(*this).SetSize(needed);
    }
    object().SetLocalScale(best);
  }
};

Button& AddCard(Object& grid, const Game& game) {
  Button& button =
      theme::TileButton(grid, game.scene, Place::Sized(kCardSize.x, kCardSize.y), {}, game.color);
  Object& card = button.object();
  card.Get<Plate>()->style.radius = 52;
  theme::Illustration(card, "Picture", Place::Fill({15, 85, 15, 15}),
                      fmt::format("ui/games/{}.svg", game.picture));
  theme::Headline(card, "Text", Place::Bottom(62, 22, 30), Term(game.scene), 48).outline_color =
      Lerp(Deepened(game.color, 0.9f), palette::kInk, 0.2f);
  return button;
}

void AddHeader(Object& screen, app::UIGames& menu) {
  Button& back = theme::IconButton(screen, "Back", theme::Corner(anchor::kTopLeft), Icon("home"));
  back.sounds = false;
  back.clicked.Subscribe(menu, [&menu] { menu.ExitGames(); });
  theme::Headline(screen, "Title", Place::Top(150, theme::kMargin, 340), Term("Hub_Games"), 100).color =
      palette::kYellow;
  theme::Counter(screen, "Coins", theme::Corner(anchor::kTopRight, Place::Sized(280, 100), {0, -25}),
                 Icon("coin"), std::to_string(app::PlayerPrefsKey::GetGameCoins()));
}

void BuildGamesMenu() {
  Object& canvas = NewCanvas();
  theme::Scenery(canvas);
  NewObject("Music").Add<Speaker>(art::Sound(kMusic), Speaker::kLoop).volume = 0.6f;

  auto& menu = canvas.Add<app::UIGames>();
  menu.AudioSet = canvas.Add<Speaker>();
  menu.ClickClip = art::Sound("click");

  Object& screen = app::AddSafeArea(canvas);
  AddHeader(screen, menu);
  Object& room = AddWidget(screen, "Room", Place::Fill({24, 16, 24, kHeaderHeight})).object();
  // The zero size and the 2 columns are placeholders that FittedGrid replaces.
  Object& grid = AddGrid(room, "Cards", Place::Sized(0, 0), 2, theme::kGap);
  grid.Add<FittedGrid>();
  float delay = 0;
  for (const Game& game : kGames) {
    Button& card = AddCard(grid, game);
    card.sounds = false;
    // The captured entry belongs to the constant table, so the reference outlives the loop and the
    // scene.
    card.clicked.Subscribe(menu, [&menu, &game] { menu.SelectGames(game.scene); });
    // The cards pop up one after another: the tenth starts after 0.225 seconds and is done at
    // 0.525. This scales the card itself, while FittedGrid scales the grid around it, so the two
    // do not overwrite each other.
    TweenScale(card.object().SetLocalScale(0.7f), Vec3(1), 0.3f)
        .Delay(delay)
        .Easing(Ease::kOutBack)
        .Unscaled();
    delay += 0.025f;
  }
}

}  // namespace

SceneRecipe GamesMenu() {
  return {BuildGamesMenu, [] { return [] { art::WarmSound(kMusic); }; }};
}

}  // namespace scenes
