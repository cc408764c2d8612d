/*
 * Lays out one chat bubble around its text and passes its button clicks to ChatControl. SetText
 * stores a copy of the entry, picks the buttons for a pet bubble and then measures the text. The
 * click handlers work later from that copy, so they follow whichever entry the bubble was last
 * given.
 */
#include "companion/chat/message.h"

#include "companion/chat/chat_control.h"
#include "companion/voice/text_to_speech.h"

namespace companion {
namespace {

using namespace platform;
using Entry = DialogueMessageExpand;

constexpr float kRoomForAButton = 20;

void Show(Component* part, bool shown) {
  if (part) part->object().SetActive(shown);
}

}  // namespace

void Message::OnCreate() {
  if (ButtonVoice) ButtonVoice->clicked.Subscribe(*this, [this] { ReplayVoice(); });
  if (ButtonPost) ButtonPost->clicked.Subscribe(*this, [this] { PostQuestion(); });
  if (!ButtonAction) return;
  ButtonAction->clicked.Subscribe(*this, [this] { PlayAction(); });
  ButtonAction->state_changed.Subscribe(*this, [this](Control::State state) {
    // The handler reads the sprites at the moment of the press, so a reused bubble shows those of
    // its present entry.
    if (!action_picture) return;
    const bool pressed = state == Control::State::kPressed;
    action_picture->sprite = pressed ? currentDialogue.buttonPressSprite : currentDialogue.buttonSprite;
  });
}

void Message::SetText(const Entry& entry) {
  currentDialogue = entry;
  if (entry.showContent.empty()) currentDialogue.showContent = entry.content;
  // The buttons come first because ShowButtons sets FixedHeight, which SetTextDelay adds to the
  // bubble's height.
  if (CurrentUIType == UIType::Assistant) ShowButtons();
  SetTextDelay(currentDialogue.showContent);
}

void Message::ShowButtons() {
  if (WaitingSpeak) WaitingSpeak->SetActive(false);
  const Entry::Type type = currentDialogue.type;
  // Types restored from the history file are cast from plain integers, so a value such as 7 can
  // arrive; it leaves buttons and FixedHeight unchanged.
  if (type == Entry::kUserMessage || type < Entry::kAnswer || type > Entry::kPromptWithAction) return;
  Show(ButtonVoice, type == Entry::kAnswer);
  Show(ButtonPost, type == Entry::kPromptWithQuestion);
  Show(ButtonAction, type == Entry::kPromptWithAction);
  if (action_picture) action_picture->sprite = currentDialogue.buttonSprite;
  FixedHeight = type == Entry::kPrompt ? 0 : kRoomForAButton;
}

void Message::SetTextDelay(const std::string& text) {
  textComponent->SetText(text);
  const Vec2 size = glm::ceil(textComponent->PreferredSize(MaxTextWidth));
  // Rounding up can pass the limit: a width of 250.2 becomes 251 and is cut back to a maximum of
  // 250.4.
  const float width = std::min(size.x, MaxTextWidth);
  WidgetOf(*textComponent).SetSize({width, size.y});
  // With the default paddings, a text of 200 by 40 with a button gives a bubble 220 wide and 40 +
  // 20 + 20 = 80 high.
  const float height = size.y + AddHeight + FixedHeight;
  bgForeRect->SetSize({width + AddWidth, height});
  SetHeight(height);
}

void Message::ResetSize(float, float height) { SetHeight(bgRect->Size().y + height); }

void Message::SetHeight(float height) {
  WidgetOf(*this).SetHeight(height);
  bgRect->SetSize({BgWidth, height});
}

void Message::ReplayVoice() {
  // The bubble may be gone, or show another entry, by the time the speech ends.
  ChatControl::Instance->SpeakByMessage(currentDialogue.showContent, 0, "", [self = Handle(this)](int state) {
    if (self) self->OnVoiceStateChanged(state);
  });
  // The button gives way to the waiting sign only if speech is busy after the call; otherwise it
  // stays available.
  if (!ChatControl::Instance->Speech->IsBusy()) return;
  Show(ButtonVoice, false);
  if (WaitingSpeak) WaitingSpeak->SetActive(true);
}

void Message::OnVoiceStateChanged(int state) {
  // State 1 brings the buttons back and hides the waiting sign; other states change nothing.
  if (state == 1) ShowButtons();
}

// The question is copied: the list fills its bubbles anew while the call is running.
void Message::PostQuestion() {
  ChatControl::Instance->SendMessageByPrompt(std::string(currentDialogue.question));
}

void Message::PlayAction() { ChatControl::Instance->PlayActionByPrompt(currentDialogue.question); }

}  // namespace companion
