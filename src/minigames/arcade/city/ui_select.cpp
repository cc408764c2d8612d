/*
 * Lets the player browse, buy and choose a skin. `currentIndex` is the skin on show, while the
 * chosen skin and the purchases live in the preferences, so looking at a skin does not select it.
 * Step and SelectClick change this state and then refresh the button from it.
 */
#include "minigames/arcade/city/ui_select.h"

#include "app/services/ads/ads.h"
#include "app/services/analytics_manager.h"
#include "app/services/player_prefs_key.h"
#include "minigames/common/hud.h"
#include "platform/device/preferences.h"
#include "platform/render/material_library.h"
#include "platform/scene/scenes.h"

namespace minigames::DestroySpace {

using namespace platform;

using app::PlayerPrefsKey;

namespace {

constexpr char kChoiceKey[] = "DinoSkinIndex";

std::string BoughtKey(int skin) { return fmt::format("DinoSkinState_{}", skin); }

}  // namespace

bool UISelect::Owns(int skin) { return skin == 1 || Prefs().GetInt(BoughtKey(skin)) != 0; }

int UISelect::Chosen() { return Prefs().GetInt(kChoiceKey, 1); }

void UISelect::OnStart() {
  app::Track("EnterScene:DestroySelect");
  // Keeps a stored choice within the skins on offer, as the number may lie outside 1 to
  // `DinoNumber`.
  currentIndex = std::clamp(Chosen(), 1, DinoNumber);
  SetRender();
  SetButtonState();
  ShowCoins();
}

void UISelect::SetRender() {
  const Material* skin = Service<MaterialLibrary>().Find(fmt::format("Skin/Skin_{}", currentIndex));
  // A skin without a material is shown with a default one.
  Render->material = skin ? *skin : Material();
}

void UISelect::SetButtonState() {
  const bool current = currentIndex == Chosen();
  // The chosen skin counts as not for sale, even if no purchase is recorded for it.
  const bool for_sale = !current && !Owns(currentIndex);
  BuyState->SetActive(for_sale);
  StateText->object().SetActive(!for_sale);
  StateText->SetText(current ? "Current" : "Select");
}

void UISelect::ShowCoins() { ShowNumber(CoinText, PlayerPrefsKey::GetGameCoins()); }

void UISelect::SelectClick() {
  Click();
  if (Owns(currentIndex)) {
    app::Track(fmt::format("Click:SelectSkin:{}", currentIndex));
    Prefs().SetInt(kChoiceKey, currentIndex);
    selected.Raise();
  } else if (PlayerPrefsKey::GetGameCoins() >= kPrice) {
    // Buying does not select: the skin is now owned, so the button offers "Select" and a second
    // click chooses it.
    app::Track(fmt::format("Click:BuySkin:{}", currentIndex));
    PlayerPrefsKey::AddGameCoins(-kPrice);
    Prefs().SetInt(BoughtKey(currentIndex), 1);
    ShowCoins();
    bought.Raise();
  } else {
    NoCoinPanel->SetActive(true);
  }
  SetButtonState();
}

void UISelect::Step(int by) {
  Click();
  // Works from zero and adds `DinoNumber` to keep the remainder from going negative. With six
  // skins, a step back from 1 gives (0 - 1 + 6) % 6 + 1 = 6, and a step on from 6 gives 1.
  currentIndex = (currentIndex - 1 + by + DinoNumber) % DinoNumber + 1;
  SetRender();
  SetButtonState();
  stepped.Raise();
}

void UISelect::HideNoCoin() {
  Click();
  NoCoinPanel->SetActive(false);
}

void UISelect::AdsClick() {
  Click();
  app::ShowRewardedThen("UISelect", *this, [this] { RewardAdsCall(); });
}

void UISelect::RewardAdsCall() {
  // Five rewards of 100 make up the price of one skin.
  PlayerPrefsKey::AddGameCoins(kAdReward);
  NoCoinPanel->SetActive(false);
  ShowCoins();
}

void UISelect::EnterGame() {
  Click();
  // The skin on show is not stored here, so the choice stays as SelectClick last saved it.
  Service<Scenes>().Load("DestroyScene");
}

void UISelect::BackToZorith() {
  Click();
  app::LeaveFor("OutDoor");
}

}  // namespace minigames::DestroySpace
