#pragma once

#include "minigames/puzzles/jump/characters/character.h"
#include "platform/ui/label.h"

namespace minigames::GameJump {

// A row of the CharacterManager's figures to swipe through. The one in the middle is larger, and spins.
class CharacterScroller : public platform::Component {
 public:
  void UnlockButton();
  // Saves the choice and loads the scene "Main".
  void SelectButton();

  float minScale = 1, maxScale = 1.5f;
  float characterSpace = 3;
  float moveForwardAmount = 2;
  float swipeThresholdX = 5, swipeThresholdY = 30;  // pixels
  float rotateSpeed = 30, resetRotateSpeed = 180;   // degrees a second
  float snapTime = 0.3f;
  float scrollSpeedFactor = 0.25f;
  platform::Vec3 centerPoint, originalScale{1}, originalRotation;
  platform::Color lockColor = platform::kBlack;
  platform::Handle<platform::Label> totalGold, characterName, characterPrice;
  platform::Handle<platform::Object> selectButon, unlockButton, lockButton;

  std::vector<platform::Handle<Character>> listCharacter;
  platform::Handle<Character> currentCharacter;

 private:
  void OnStart() override;
  void OnFrame() override;

  void Drag(platform::Vec2 endPos, float endTime);
  void Release();
  void MoveAndScale(float distance);
  void ShowButtons();
  void StartSpin();
  platform::Routine Snap(float distance);
  platform::Routine Spin(platform::Handle<platform::Object> figure);
  platform::Routine TurnBack(platform::Handle<platform::Object> figure);

  platform::Handle<Character> lastCurrentCharacter;
  platform::RoutineId spin_{};
  platform::Vec2 startPos;
  float startTime = 0;
  bool isCurrentCharacterRotating = false;
  bool hasMoved = false;
};

}  // namespace minigames::GameJump
