/*
 * Joins the chat and embedding code to HTTP. A shared wrapper parses the body, calls a plain
 * function and sends back the JSON it returns; those functions need no checks of their own, as the
 * JSON library's exceptions become status 400.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "standins/chat/embedding.h"
#include "standins/chat/scripted_chat.h"
#include "standins/server/routes.h"

namespace standins {
namespace {

using nlohmann::json;

// Serves `answer` at `path`. A body that is not JSON, or lacks what `answer` reads, is a bad request.
void PostJson(httplib::Server& server, const char* path, json (*answer)(const json&)) {
  server.Post(path, [answer](const httplib::Request& request, httplib::Response& response) {
    try {
      // The replace handler keeps invalid UTF-8 in an answer from throwing, which would blame the
      // request.
      response.set_content(
          answer(json::parse(request.body)).dump(-1, ' ', false, json::error_handler_t::replace),
          "application/json");
    } catch (const json::exception&) {
      response.status = 400;
    }
  });
}

json Chat(const json& request) {
  std::vector<ChatMessage> messages;
  // Throws unless the body is an array.
  for (const json& message : request.get_ref<const json::array_t&>()) {
    messages.push_back({message.at("role"), message.at("content")});
  }
  return {{"reply", ScriptedReply(messages)}};
}

json Embeddings(const json& request) {
  return {{"embedding", Embed(request.at("input").get<std::string>())}};
}

}  // namespace

void AddChatRoutes(httplib::Server& server) {
  PostJson(server, kChatPath, Chat);
  PostJson(server, kEmbeddingsPath, Embeddings);
}

}  // namespace standins
