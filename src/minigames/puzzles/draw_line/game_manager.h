#pragma once

#include "minigames/puzzles/draw_line/line_board.h"
#include "minigames/puzzles/draw_line/line_stroke.h"
#include "minigames/puzzles/draw_line/mission.h"
#include "minigames/puzzles/draw_line/timer2.h"
#include "platform/audio/speaker.h"
#include "platform/render/camera.h"
#include "platform/ui/plate.h"

namespace minigames::GameDrawLine {

// Plays one level of the run on a LineBoard, against a countdown. The missions and the "AudioSources" must be
// made before it.
class GameManager : public platform::Component {
 public:
  // Erases every line and restarts the elapsed time; the countdown goes on.
  void RefreshGrid();

  platform::Object& CellObject(int index) const { return *cells_[index]; }
  // The picture on a dot; null for any other cell.
  platform::Object* ContentOf(int index) const;

  platform::Handle<platform::Camera> PlayerCamera;  // switched off when the time is up
  platform::Template cellTemplate;     // one unit square: an Area, and a child "background" with a SpriteView
  platform::Template lineTemplate;     // a LineStroke
  platform::Template contentTemplate;  // a SpriteView, and a child "Number" with a Label
  platform::Template draggingTemplate;  // a SpriteView, and a child "ColorsEffect" with Particles
  float gridCellTopBackgroundAlpha = 0.5f, draggingElementAlpha = 0.47f;
  float gridCellZPosition = 0, gridLineZPosition = -2, cellContentZPosition = -5,
        draggingElementZPosition = -6;
  float gridLineWidthFactor = 0.5f, cellContentScaleFactor = 0.7f, draggingElementScaleFactor = 1;
  // Found by name unless set.
  platform::Handle<platform::Object> grid, gridContentsTransform, gridLinesTransfrom;
  platform::Handle<platform::Object> gridTopPivotTransform, gridBottomPivotTransform;
  platform::Handle<platform::Object> obj_value;  // the parent of the missions
  std::vector<platform::Color> color_cell;       // of each pair
  platform::Clip waterBubbleSFX, connectedSFX;
  platform::Handle<platform::Speaker> effectsAudioSource;
  platform::Handle<Timer2> timer;

  platform::Handle<platform::Label> cup1, coin, cup2_best, currentlevel;
  platform::Handle<platform::Object> over_obj;
  platform::Handle<platform::Label> cup1_over, coin_over, cup2_over;
  platform::Handle<platform::Plate> progress;
  float time_count = 20, current_time = 20;

  Level currentLevel;
  std::optional<LineBoard> board;  // none when the set-up failed
  bool isRunning = false;          // it takes drags
  bool is_rune = true;             // the countdown runs

  platform::Event<const Line&> connected;
  platform::Event<> solved;
  platform::Event<> timed_out;

 private:
  enum class ClickType { Began, Moved };

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  // game_manager_setup.cpp
  void InitData();
  void FindSceneObjects();
  void CreateNewLevel();
  void ResetGameContents();
  void BuildTheGrid();
  void SettingUpPairs();
  void CreateContent(int cell, float scale, std::string name);
  void CreateGridLine(float width, platform::Color color, std::string name);
  void CreateDraggingElement(platform::Color color, platform::Vec3 scale);

  void RayCast(ClickType clickType);
  void Release();
  void DrawDraggingElement();
  void ShowBoard();
  void ShowNumbers();
  void CheckLevelComplete();
  void EheckGameOver();
  void StopPlay();

  int wantlevel_id = 1;
  float time_add = 0;
  bool drawDraggingElement = false;
  std::vector<platform::Handle<platform::Object>> cells_;
  std::vector<platform::Handle<LineStroke>> strokes_;
  platform::Handle<platform::Object> dragging_element_;
};

}  // namespace minigames::GameDrawLine
