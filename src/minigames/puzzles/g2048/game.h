#pragma once

#include "minigames/common/best_score.h"
#include "minigames/common/coin_purse.h"
#include "minigames/puzzles/g2048/tile.h"
#include "minigames/puzzles/g2048/tile_board.h"
#include "platform/ui/label.h"

namespace minigames::Game2048 {

enum class GameStates { loaded, waitingForInput, checkAnimation, check, over };

// Plays a TileBoard: input, tile objects, score and panels. Coins are paid on leaving only.
class Game : public platform::Component {
 public:
  void RestartGame();
  void ExitGame();
  void ButtonIsExitGame();
  void ButtonYes();
  void ButtonNo();

  platform::Vec3 TilePosition(Cell at) const;
  // Null for an empty cell.
  Tile* TileAt(Cell at) const { return tiles_[SIZE * at.y + at.x]; }

  float horizontalSpacing = -1.9f, verticalSpacing = 3, tileSize = 1, spacing = 0.3f;
  platform::Template slider;  // a tile: a View, a Tile and a TileAnimator
  platform::Template cell;
  platform::Handle<platform::Label> _text_Score, _text_coin, _text_Best;
  platform::Handle<platform::Label> _text_over_score, _text_over_coin, _text_over_bestscore;
  platform::Handle<platform::Object> Game_Over, Game_IsExit;

  TileBoard grid;
  int score = 0;
  CoinPurse coin;
  GameStates gameState = GameStates::loaded;

  // A move begins; true when it changes the board.
  platform::Event<bool> moved;
  // For each merge, once the new tile stands.
  platform::Event<const Slide&> merged;

 private:
  void OnStart() override;
  void OnFrame() override;

  Movement ReadInput() const;
  void DoMove(Movement movement);
  void FinishMove();
  void AddNewTile();
  Tile& CreateTile(Cell at);
  void RebuildTiles();
  void ClearBoard();
  void RefreshLabels();

  BestScore best_{"hiscore"};
  std::array<platform::Handle<Tile>, SIZE * SIZE> tiles_;
  std::vector<Slide> slides_;  // of the move under way
  platform::Vec2 firstPressPos;
};

}  // namespace minigames::Game2048
