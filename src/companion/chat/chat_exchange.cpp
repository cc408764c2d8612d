/*
 * Builds message lists for the chat service, posts them as JSON and reports each outcome as a
 * DialogueResponse. PromptMessages makes a request from a template, MessageWindow one from the end
 * of a transcript. AskChat serialises either kind and awaits the reply, so callers need only test
 * Ok().
 */
#include "companion/chat/chat_exchange.h"

#include "companion/json.h"
#include "platform/net/http.h"

namespace companion {

using namespace platform;

Task<DialogueResponse> AskChat(std::string url, Messages messages, float timeout) {
  HttpRequest request = PostRequest(std::move(url), "application/json", ToJson(messages), timeout);
  request.headers.emplace_back("accept", "application/json");
  const HttpReply reply = co_await Fetch(std::move(request));
  DialogueResponse response{"", std::string(ToString(reply.result)), reply.error};
  if (reply.Ok()) response.reply = TextMember(reply.body, "reply").value_or("");
  // A successful transfer without usable text becomes a failure here, so the log gets a reason
  // instead of the transfer's success.
  if (reply.Ok() && !response.Ok()) response = {"", "DataProcessingError", "The reply holds no answer"};
  co_return response;
}

Messages PromptMessages(std::string role, std::string prompt_template, std::string_view input) {
  constexpr std::string_view kMark = "{{$INPUT}}";
  // The search resumes behind the inserted text, so a mark inside `input` stays as it is and
  // cannot cause an endless loop.
  for (size_t at = 0; (at = prompt_template.find(kMark, at)) != std::string::npos; at += input.size()) {
    prompt_template.replace(at, kMark.size(), input);
  }
  return {{std::move(role), std::move(prompt_template)}};
}

Messages MessageWindow(const Transcript& transcript, int length, IdlePromptsAre prompts) {
  Messages messages;
  // With 10 entries and a length of 4, the last 4 are examined; if one is an idle prompt and those
  // are left out, 3 remain.
  for (const auto& entry : std::span(transcript).last(std::min<size_t>(length, transcript.size()))) {
    if (prompts == IdlePromptsAre::kIncluded || entry.IsConversation())
      messages.push_back({entry.role, entry.content});
  }
  return messages;
}

std::string ToJson(const Messages& messages) {
  Json list = Json::array();
  for (const auto& [role, content] : messages) list.push_back({{"role", role}, {"content", content}});
  return Compact(list);
}

std::optional<std::string> TextMember(std::string_view body, const char* name) {
  const Json object = ParseJson(body);
  if (!object.is_object()) return std::nullopt;
  return TextOf(object, name);
}

}  // namespace companion
