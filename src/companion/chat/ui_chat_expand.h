#pragma once

#include "companion/chat/chat_exchange.h"
#include "platform/scene/component.h"

namespace companion {

class AIManager;

// Keeps a rolling summary of the conversation, for what no longer fits into a request. It is never saved.
class UIChatExpand : public platform::Component {
 public:
  platform::Handle<AIManager> Chat;
  std::string ChatUrl;
  std::string ConversationSummarizeDefinition =
      "Your task is to extract relevant information in chat list.\r\nFrom the chat below, in at most 100 "
      "words. chat list:{{$INPUT}}.";
  std::string SummaryString;

  // Asks for a new summary. On failure the old one stays.
  void StartCheck() { Run(Summarise()); }
  void StartCummary() { StartCheck(); }
  // Drops the summary, and any that is on its way.
  void Forget();

  Messages GetHistoryList(bool isAddSummary) const;

 private:
  platform::Routine Summarise();
};

}  // namespace companion
