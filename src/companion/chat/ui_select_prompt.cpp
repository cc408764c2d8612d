/*
 * Reads the whole row of toggles again at each click, whichever way the clicked one went, and
 * passes the resulting prompt set to ChatControl, which must exist by then.
 */
#include "companion/chat/ui_select_prompt.h"

#include "app/services/ads/mobile_ads_manager.h"
#include "companion/chat/chat_control.h"
#include "companion/chat/prompt_array.h"

namespace companion {

void UISelectPrompt::OnCreate() {
  for (const auto& toggle : ToggleList) toggle->clicked.Subscribe(*this, [this](bool) { SetToggleState(); });
}

void UISelectPrompt::AdsCall() {
  if (app::MobileAdsManager::Instance) app::MobileAdsManager::Instance->InterstitialClosed.Unsubscribe(*this);
}

void UISelectPrompt::DelaySetState() {
  // With two toggles on, the earlier in ToggleList wins.
  const auto chosen = std::ranges::find_if(ToggleList, [](const auto& toggle) { return toggle->IsOn(); });
  haveSelect = chosen != ToggleList.end();
  ChatControl::Instance->SelectPromptType(haveSelect ? (*chosen)->object().Name() : kNormalPrompts);
}

}  // namespace companion
