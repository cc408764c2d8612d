/*
 * Posts the recording to the speech server, waits for the reply and hands the manager either the
 * text or an error message. OnCreate must have found the manager before a request finishes.
 */
#include "companion/voice/get_open_ai_audio.h"

#include "companion/chat/ai_manager.h"
#include "companion/chat/chat_exchange.h"
#include "platform/core.h"
#include "platform/net/http.h"

namespace companion {
namespace {

using namespace platform;

constexpr float kTimeoutSeconds = 30;

}  // namespace

void GetOpenAIAudio::OnCreate() { manager = Find<AIManager>(); }

Routine GetOpenAIAudio::SendRequest(std::string wav) {
  HttpRequest request = PostRequest(BaseUrl + "/recog/", "audio/wav", std::move(wav), kTimeoutSeconds);
  const HttpReply reply = co_await Fetch(std::move(request));
  if (const auto text = reply.Ok() ? TextMember(reply.body, "text") : std::nullopt) {
    manager->SendMessageByAudio(*text, /*isError=*/false);
    co_return;
  }
  // An answer that arrived but gave no text counts as a failure too, with this message.
  const std::string error = reply.Ok() ? "The transcription is not a JSON object" : reply.error;
  LogWarning("{}", error);
  manager->SendMessageByAudio(error, /*isError=*/true);
}

}  // namespace companion
