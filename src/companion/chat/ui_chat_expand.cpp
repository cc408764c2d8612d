/*
 * Condenses recent conversation through the chat service, feeding the previous summary back in so
 * that older content can carry over.
 */
#include "companion/chat/ui_chat_expand.h"

#include "app/services/player_prefs_key.h"
#include "companion/chat/ai_manager.h"
#include "platform/core.h"

namespace companion {
namespace {

using namespace platform;

constexpr float kTimeoutSeconds = 10;

}  // namespace

Messages UIChatExpand::GetHistoryList(bool isAddSummary) const {
  const int length = app::PlayerPrefsKey::ChatExpandLength;
  Messages messages = MessageWindow(Chat->Dialogue(), length, IdlePromptsAre::kLeftOut);
  // The summary goes in front as a user message, so a window of 10 can yield 11 messages.
  if (isAddSummary && !SummaryString.empty()) messages.insert(messages.begin(), {kUserRole, SummaryString});
  return messages;
}

Routine UIChatExpand::Summarise() {
  // The old summary is left out of this test, so it is not summarised again by itself.
  if (GetHistoryList(false).empty()) co_return;
  const Messages request =
      PromptMessages(kUserRole, ConversationSummarizeDefinition, ToJson(GetHistoryList(true)));
  const DialogueResponse response = co_await AskChat(ChatUrl, request, kTimeoutSeconds);
  if (response.Ok()) {
    SummaryString = response.reply;
  } else {
    LogWarning("Summary Failed == {}", response.result);
  }
}

void UIChatExpand::Forget() {
  // Stopping the routine first keeps a late reply from bringing the summary back.
  StopRoutines();
  SummaryString.clear();
}

}  // namespace companion
