/*
 * Joins the chat page to the AIManager. On start it hands the pet's animator and voice to the
 * parts that use them, and afterwards it opens and closes the page and passes on messages from the
 * rest of the app. Closing the page pauses an idle conversation until the panel is hidden, with an
 * interstitial ad in between when one is due.
 */
#include "companion/chat/chat_control.h"

#include "app/services/ads/ads.h"
#include "app/services/analytics_manager.h"
#include "app/services/player_prefs_key.h"
#include "companion/chat/ai_manager.h"
#include "companion/chat/idle_prompts.h"
#include "companion/chat/ui_chat.h"
#include "companion/memory/vector_db_manager.h"
#include "companion/voice/silero_control.h"
#include "companion/voice/text_to_speech.h"
#include "platform/core.h"

namespace companion {
namespace {

using namespace platform;
using AIState = AIManager::AIState;

constexpr Vec2 kClosedListPosition{0, 420};

}  // namespace

void ChatControl::OnCreate() {
  Instance = this;
  language_needed.Raise();
}

void ChatControl::OnStart() {
  if (!uiChat) uiChat = Find<UIChat>();
  TalkingPet* pet = Find<TalkingPet>();
  // Without a pet the chat still runs, as PlayerAni may be null.
  if (!pet) return;
  _AIManager->PlayerAni = pet;
  _AIManager->Prompts->playerAnimator = pet->BodyAnimator();
  // The recorder's animator and the audio source are filled in only if they are not set already,
  // while the two above are replaced.
  if (!_AIManager->Vad->PlayerAni) _AIManager->Vad->PlayerAni = pet->BodyAnimator();
  if (!Speech->_AudioSource) Speech->_AudioSource = pet->VoiceSource();
}

// A closed page is made transparent and deaf to the pointer rather than deactivated, and its list
// is moved to the closed position.
void ChatControl::SetPageOpen(bool open) {
  _AIManager->IsInChatPage = open;
  ChatScrollRect->SetAnchoredPosition(open ? Vec2(0) : kClosedListPosition);
  InChatPageGroup->alpha = open ? 1 : 0;
  InChatPageGroup->blocks_pointer = InChatPageGroup->interactable = open;
  if (Animator* animator = InChatPageGroup->object().Get<Animator>())
    animator->SetTrigger(open ? "Show" : "Hide");
}

void ChatControl::ShowChat() {
  app::Track("Click:ShowChat");
  SetPageOpen(true);
  EndPause();
  opened.Raise();
}

void ChatControl::HideChatConfirm() {
  Panel_ExitChat->SetActive(false);
  app::Track("Click:HideChat");
  SetPageOpen(false);
  EnterPause();
  // No ad is asked for until the interval has passed. If one is shown, closing continues in
  // AdmobAdsCall; if not, the panel is hidden straight away.
  const bool showing_ad = app::PlayerPrefsKey::MeetAdInterval() &&
                          app::ShowInterstitialThen("HideChatWithAds", *this, [this] { AdmobAdsCall(); });
  if (!showing_ad) DelayHideChat();
}

// Nothing is timed here; the only wait is for an ad shown beforehand.
void ChatControl::DelayHideChat() {
  uiChat->HidePanel(kChatPanel);
  EndPause();
}

void ChatControl::EnterPause() {
  // Only an idle chat is paused. If an answer is awaited or being spoken as the page closes, it
  // carries on and its state is kept.
  if (_AIManager->CurrentState() != AIState::Null) return;
  _AIManager->SetCurrentState(AIState::Pause);
  _AIManager->Vad->StopRecord();
}

void ChatControl::EndPause() {
  // The test protects a turn that EnterPause left alone: resetting it to Null would mark the chat
  // idle while an answer is still on its way.
  if (_AIManager->CurrentState() == AIState::Pause) _AIManager->RestartChat();
}

void ChatControl::ClearChat() {
  // The memories are wiped here because AIManager::ClearChat drops only those it last found, not
  // the stored ones.
  if (VectorDBManager::Instance) VectorDBManager::Instance->ClearAllMemory();
  if (_AIManager) _AIManager->ClearChat();
  Panel_ClearChat->SetActive(false);
}

void ChatControl::SpeakByMessage(const std::string& text, int avatar, const std::string& speaker,
                                 SpeakCallback callback) {
  app::Track("Chat:SpeakByMessage");
  AddAdsCount();
  _AIManager->SpeakOut(text, avatar, speaker, std::move(callback));
}

void ChatControl::SpeakAdsCall() { _AIManager->SpeakOut(speakMessage, 0, "", speakCallBack); }

void ChatControl::SendMessageByPrompt(const std::string& text) {
  // Text that is empty or made of spaces alone is dropped before it is tracked or counted.
  if (text.find_first_not_of(' ') == std::string::npos) return;
  app::Track("Chat:SendMessageByPrompt");
  AddAdsCount();
  _AIManager->SendMessageByPrompt(text);
}

void ChatControl::SendMessageByPrompt() {
  IdlePrompts& prompts = *_AIManager->Prompts;
  if (!prompts.HasShownPrompt()) return;
  app::Track("Chat:SendMessageByPromptPanel");
  // A prompt with an action plays it and sends nothing to the chat. Any other prompt opens the
  // panel first and is then sent as a question.
  if (prompts.CurrentPromptHaveAction()) return PlayActionByPrompt(prompts.CurrentPromptAction());
  uiChat->ShowPanel(kChatPanel);
  prompts.SendMessageByPrompt();
}

void ChatControl::PlayActionByPrompt(const std::string& action) {
  app::Track("Chat:PlayActionByPrompt");
  AddAdsCount();
  uiChat->PlayAction(action);
}

void ChatControl::RefreshPrompt() { _AIManager->Prompts->RefreshPrompt(); }

void ChatControl::SelectPromptType(const std::string& type) { _AIManager->Prompts->SelectPrompt(type); }

}  // namespace companion
