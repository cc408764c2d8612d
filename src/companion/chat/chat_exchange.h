#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companion/chat/dialogue.h"
#include "platform/scene/routine.h"

// The one way of asking the chat service: for a turn, a summary, a rating or an insight.
namespace companion {

using Messages = std::vector<DialogueMessage>;

struct DialogueResponse {
  bool Ok() const { return !reply.empty(); }

  // Empty when the exchange failed, or brought no answer.
  std::string reply;
  // For the log: the kind of failure, and what went wrong.
  std::string result;
  std::string error;
};

platform::Task<DialogueResponse> AskChat(std::string url, Messages messages, float timeout);
// A request of one message: `prompt_template` with `input` in place of "{{$INPUT}}".
Messages PromptMessages(std::string role, std::string prompt_template, std::string_view input);

enum class IdlePromptsAre { kIncluded, kLeftOut };
// The last `length` entries. Prompts are left out after the choosing, so there may be fewer.
Messages MessageWindow(const Transcript& transcript, int length, IdlePromptsAre prompts);

// A compact array of {"role", "content"}.
std::string ToJson(const Messages& messages);
// A text member of a JSON object, "" if it has no such text. None if `body` is not a JSON object.
std::optional<std::string> TextMember(std::string_view body, const char* name);

}  // namespace companion
