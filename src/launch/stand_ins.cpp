#include "launch/stand_ins.h"

#include "platform/device/settings.h"
#include "platform/scene/engine.h"
#include "standins/server/server.h"
#include "standins/speech/espeak_plugin.h"

namespace launch {
namespace {

using namespace platform;

// The server starts only if some address needs it.
void ServeUnlessSet(const char* key, std::string (standins::Server::*address)() const) {
  Settings& settings = Service<Settings>();
  if (!settings.Get(key).empty()) return;
  const standins::Server& server = Service<standins::Server>();
  if (!server.Address().empty()) settings.Set(key, (server.*address)());
}

}  // namespace

void InstallStandIns() {
  ServeUnlessSet("speech_url", &standins::Server::SpeechUrl);
  ServeUnlessSet("chat_url", &standins::Server::ChatUrl);
  ServeUnlessSet("embeddings_url", &standins::Server::EmbeddingsUrl);
  Engine::Current().Provide<SpeechPlugin, standins::EspeakPlugin>();
}

}  // namespace launch
