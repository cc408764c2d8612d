#pragma once

#include "platform/audio/speaker.h"
#include "platform/core.h"
#include "platform/render/view.h"
#include "platform/ui/label.h"

namespace minigames::DestroySpace {

// The choice of skin before city smash. Skins are numbered from 1, and the first is free.
class UISelect : public platform::Component {
 public:
  static constexpr int kPrice = 500;
  static constexpr int kAdReward = 100;

  // Selects the shown skin if it is owned, and otherwise tries to buy it.
  void SelectClick();
  void NextDino() { Step(1); }
  void PreviousDino() { Step(-1); }
  void HideNoCoin();
  void AdsClick();
  void EnterGame();
  void BackToZorith();

  static bool Owns(int skin);
  static int Chosen();
  int Shown() const { return currentIndex; }

  platform::Handle<platform::View> Render;
  int DinoNumber = 6;
  platform::Handle<platform::Object> NoCoinPanel, BuyState;
  platform::Handle<platform::Label> StateText, CoinText;
  platform::Handle<platform::Speaker> AudioSet;
  platform::Clip ClickClip;
  platform::Event<> stepped, bought, selected;

 private:
  void OnStart() override;
  void Click() { AudioSet->PlayOneShot(ClickClip); }
  void Step(int by);
  void SetRender();
  void SetButtonState();
  void RewardAdsCall();
  void ShowCoins();

  int currentIndex = 1;
};

}  // namespace minigames::DestroySpace
