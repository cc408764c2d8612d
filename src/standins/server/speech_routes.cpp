/*
 * Serves speech in both directions: a WAV body comes back as text, and a text as MP3. Input that
 * is missing, unreadable or too long gives status 400, and a failure of the speech code itself
 * 500.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/audio/codec.h"
#include "standins/server/routes.h"
#include "standins/speech/recogniser.h"
#include "standins/speech/synthesis.h"

namespace standins {
namespace {

constexpr float kLongestUtterance = 30;
// In bytes, so text outside ASCII reaches it with fewer letters.
constexpr size_t kLongestText = 4000;

void Recognise(Recogniser& recogniser, const httplib::Request& request, httplib::Response& response) {
  const platform::Clip utterance = platform::DecodeWav(request.body);
  if (!utterance || utterance->Length() > kLongestUtterance) {
    // Nothing heard is no failure: the recogniser then returns an empty text, which is sent as a
    // normal reply.
    response.status = 400;
  } else if (const auto text = recogniser.Recognise(*utterance)) {
    response.set_content(nlohmann::json{{"text", *text}}.dump(), "application/json");
  } else {
    response.status = 500;
  }
}

void Speak(const httplib::Request& request, httplib::Response& response) {
  const std::string text = request.get_param_value("text");
  if (text.empty() || text.size() > kLongestText) {
    response.status = 400;
  } else if (const platform::Clip speech = SpeakAsDinosaur(text, request.get_param_value("language"))) {
    response.set_content(platform::EncodeMp3(*speech), "audio/mpeg");
  } else {
    response.status = 500;
  }
}

}  // namespace

void AddSpeechRoutes(httplib::Server& server) {
  // One recogniser serves all requests, so its models load once. It is shared by pointer because
  // the library stores handlers as std::function, which needs them copyable.
  server.Post("/recog/", [recogniser = std::make_shared<Recogniser>()](const httplib::Request& request,
                                                                       httplib::Response& response) {
    Recognise(*recogniser, request, response);
  });
  server.Get("/co_tts/", Speak);
}

}  // namespace standins
