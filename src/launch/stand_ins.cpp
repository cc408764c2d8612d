/*
 * Fills the gaps that the settings leave with local substitutes. Each service address that is
 * still empty is pointed at the local server, and then the speech, advertising, notice and
 * analytics parts are provided to the current engine. It therefore needs a running engine whose
 * settings have already been applied.
 */
#include "launch/stand_ins.h"

#include "platform/device/files.h"
#include "platform/device/settings.h"
#include "platform/scene/engine.h"
#include "standins/ads/placeholder_ad_network.h"
#include "standins/analytics/analytics_file.h"
#include "standins/notices.h"
#include "standins/server/server.h"
#include "standins/speech/espeak_plugin.h"

namespace launch {
namespace {

using namespace platform;

// The server starts only if some address needs it.
void ServeUnlessSet(const char* key, std::string (standins::Server::*address)() const) {
  Settings& settings = Service<Settings>();
  // An address that the user has set wins, and this call then leaves the server alone.
  if (!settings.Get(key).empty()) return;
  const standins::Server& server = Service<standins::Server>();
  // A server without an address of its own leaves the setting empty.
  if (!server.Address().empty()) settings.Set(key, (server.*address)());
}

}  // namespace

void InstallStandIns(const Event<const std::string&>& analytics_reported) {
  ServeUnlessSet("speech_url", &standins::Server::SpeechUrl);
  ServeUnlessSet("chat_url", &standins::Server::ChatUrl);
  ServeUnlessSet("embeddings_url", &standins::Server::EmbeddingsUrl);
  ServeUnlessSet("feedback_url", &standins::Server::FeedbackUrl);
  ServeUnlessSet("cross_promo_url", &standins::Server::CrossPromoUrl);
  Engine::Current().Provide<SpeechPlugin, standins::EspeakPlugin>();
  Engine::Current().Provide<AdNetwork, standins::PlaceholderAdNetwork>(Service<Settings>().IsOn("ads"));
  Engine::Current().Provide<standins::Notices>();

  auto& analytics =
      Engine::Current().Provide<AnalyticsSink, standins::AnalyticsFile>(DataPath("analytics.jsonl"));
  // The handler holds a reference to the caller's event rather than a copy, which is why that
  // event has to outlive the engine.
  analytics.recorded.Subscribe(analytics, [&](const std::string& name) { analytics_reported.Raise(name); });
}

}  // namespace launch
