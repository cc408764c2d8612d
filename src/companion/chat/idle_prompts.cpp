/*
 * Counts how long the pet stays idle, then picks a random prompt from the selected set and offers
 * it. The pick is kept in current_, which the panel text, the chat bubble and the later sending of
 * its question all read. Inside the chat page the brain receives a bubble entry; elsewhere the
 * panel opens and a timer closes it.
 */
#include "companion/chat/idle_prompts.h"

#include "companion/chat/ai_manager.h"
#include "platform/core.h"

namespace companion {
namespace {

using namespace platform;

constexpr float kIdleSeconds = 40;
constexpr float kPanelSeconds = 10;
constexpr int kPanelEntrances = 3;
constexpr char kHideTimer[] = "DelayHidePrompt";

DialogueMessageExpand BubbleFor(const PromptArray::Entry& prompt) {
  DialogueMessageExpand entry{
      .role = kAssistantRole, .content = prompt.Prompt(), .showContent = prompt.Prompt()};
  // An action's name travels in the question field, from which Message::PlayAction takes it.
  entry.question = prompt.HaveAction ? prompt.ActionName : prompt.Question();
  entry.type =
      entry.question.empty() ? DialogueMessageExpand::kPrompt : DialogueMessageExpand::kPromptWithQuestion;
  if (prompt.HaveAction && prompt.ActionSpriteNormel) {
    entry.type = DialogueMessageExpand::kPromptWithAction;
    entry.buttonSprite = prompt.ActionSpriteNormel;
    entry.buttonPressSprite = prompt.ActionSpritePress;
  }
  return entry;
}

}  // namespace

void IdlePrompts::UpdatePromptState() {
  if (!playerAnimator) return;
  const bool idle =
      brain->CurrentState() == AIManager::AIState::Null && playerAnimator->Current().tag == "Idle";
  // Idle time must be unbroken: 39 seconds followed by one busy frame start again from 0.
  idleWaitTime = idle ? idleWaitTime + Time::Delta() : 0;
  if (idleWaitTime <= kIdleSeconds) return;
  idleWaitTime = 0;
  ShowPrompt();
}

void IdlePrompts::SelectPrompt(const std::string& type) {
  const auto found = std::ranges::find(Prompts, type, &PromptArray::PromptType);
  selectPromptArray = found == Prompts.end() ? 0 : found - Prompts.begin();
  if (found != Prompts.end() && type != kNormalPrompts) ShowPrompt();
}

void IdlePrompts::ShowPrompt() {
  const auto& entries = Prompts.at(selectPromptArray).entries;
  const int count = std::ssize(entries);
  // Drawing again while the index equals the previous one avoids showing the same prompt twice
  // running. A set with one entry is exempt, or the loop would never end.
  int index = Rng().Range(0, count);
  while (count > 1 && index == previousIndex) index = Rng().Range(0, count);
  previousIndex = index;
  current_ = entries.at(index);
  RefreshPrompt();
  if (brain->IsInChatPage) {
    brain->AddIdleMessage(BubbleFor(*current_));
  } else {
    ShowOnPanel();
  }
}

void IdlePrompts::ShowOnPanel() {
  // The earlier timer has to go first: a prompt shown 8 seconds after another would otherwise
  // vanish after 2 seconds instead of 10.
  CancelTimer(kHideTimer);
  Panel_Prompt->SetActive(true);
  Panel_PromptAnim->SetTrigger(fmt::format("Show_{}", 1 + Rng().Range(0, kPanelEntrances)));
  After(kHideTimer, kPanelSeconds, [this] { HidePanel(); });
}

void IdlePrompts::RefreshPrompt() {
  if (current_) TextPrompt->SetText(current_->Prompt());
}

void IdlePrompts::SendMessageByPrompt() {
  if (current_ && !current_->QuestionTerm.empty()) brain->SendMessageByPrompt(current_->Question());
}

}  // namespace companion
