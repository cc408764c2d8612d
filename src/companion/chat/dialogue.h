#pragma once

#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace companion {

inline constexpr char kUserRole[] = "user";
inline constexpr char kAssistantRole[] = "assistant";
inline constexpr char kSystemRole[] = "system";

// One message of a chat request.
struct DialogueMessage {
  std::string role;
  std::string content;
};

// One entry of the transcript.
struct DialogueMessageExpand {
  // These numbers are stored in the history file.
  enum Type : int { kAnswer, kUserMessage, kPrompt, kPromptWithQuestion, kPromptWithAction };

  bool IsConversation() const { return type == kAnswer || type == kUserMessage; }

  std::string role;
  // What the chat service and the memory are given.
  std::string content;
  // An idle prompt's suggested question, or the name of its action.
  std::string question;
  // What the bubble shows; `content` when empty.
  std::string showContent;
  Type type = kAnswer;
  platform::Sprite buttonSprite;
  platform::Sprite buttonPressSprite;
};

using Transcript = std::vector<DialogueMessageExpand>;

// The pet's persona. `Prompt` opens every system message.
struct Role {
  std::string RoleName;
  std::string Prompt;
};

// No request carries credentials; the record is kept, empty, for a service that wants them.
struct DefaultAuthArgs {
  std::string PrivateApiKey;
  std::string Organization;
};

}  // namespace companion
