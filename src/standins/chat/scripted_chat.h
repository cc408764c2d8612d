#pragma once

#include <string>
#include <vector>

namespace standins {

struct ChatMessage {
  std::string role;
  std::string content;
};

// What a small, kind dinosaur says next, from the lines in assets/standins/chat/. This is no language model:
// it matches phrases. It keeps nothing between calls, so it knows of the child only what the messages say.
// It also answers the app's requests for a summary, a rating and an insight. Any thread may call.
std::string ScriptedReply(const std::vector<ChatMessage>& messages);

}  // namespace standins
