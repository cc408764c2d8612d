#pragma once

#include <string_view>

#include "platform/audio/clip.h"
#include "platform/core.h"
#include "platform/ui/label.h"
#include "platform/ui/plate.h"

namespace world {

class Creature;

// The HUD of a walk scene, and the way from the avatar's death back into the game. Its panels are the direct
// children of its object.
class UIWalkScene : public platform::Component {
 public:
  static inline platform::Handle<UIWalkScene> Instance;

  // Unset, the creature that has IsPlayer. The flying scene has none.
  platform::Handle<Creature> playerCreature;

  platform::Handle<platform::Object> CommmonPanel;   // bars and buttons
  platform::Handle<platform::Object> QuestHudPanel;  // has a child "Content Panel"
  platform::Handle<platform::Object> DiedPanel, GameOverPanel, NoCoinPanel, MorePanel, RatePanel, ExitPanel;
  platform::Handle<platform::Plate> PlayerHealth, PlayerWater, PlayerExp;
  platform::Handle<platform::Label> PlayerLevel, CoinText;
  platform::Handle<platform::Object> WaterButton, FoodButton;
  platform::Clip DeadSound;
  platform::Template CollectEffect, SpawnEffect;

  // "Level", "Health", "LevelExp" or "Water".
  void UpdateData(std::string_view dataName, float currentValue, float maxValue);
  void SetWaterState(bool state);
  void SetFoodState(bool state);
  void SetCoin(int coinNumber);
  void SpawnCollectEffect(platform::Vec3 pos);
  void SpawnTriggerEffect(platform::Vec3 pos);

  // Shows the died panel; two seconds later an ad, if one is due, and then the ways to go on.
  void GameOver();
  void PlayDeadSound();
  void ShowGameOverPanel();
  // With too few coins it stops time and shows the no-coin panel.
  void BuyContinue();
  // Goes on when the ad closes, watched to the end or not.
  void WatchAdsToContinue();
  void ContinueGame();

  // "NoCoinPanel", "MorePanel" or "RatePanel", which shows once in an installation. Others only sound.
  void ShowPanel(std::string_view PanelName);
  void HidePanel(std::string_view PanelName);
  void ShowExitPanel();
  void HideExitPanel();
  void Share();
  void Rate();
  // Back to the main scene.
  void GoZorithScene();
  void Exit();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void InitData();
  void ClearPanels();
  void DelayOver();
  void ShowQuest(bool shown);
};

}  // namespace world
