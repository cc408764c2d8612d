#pragma once

namespace httplib {
class Server;
}

// Each group of routes has a file of its own and one call in the server's constructor. Handlers run on the
// server's threads, several at once, so they must not touch the scene or the engine's services.
namespace standins {

inline constexpr char kChatPath[] = "/chat";
inline constexpr char kEmbeddingsPath[] = "/embeddings";
inline constexpr char kFeedbackPath[] = "/feedback";

// POST /recog/ and GET /co_tts/.
void AddSpeechRoutes(httplib::Server& server);
// POST to the chat and embeddings paths.
void AddChatRoutes(httplib::Server& server);
// POST to the feedback path, and the cross-promotion ads below /api/ad/ with their pictures.
void AddShellRoutes(httplib::Server& server);

}  // namespace standins
