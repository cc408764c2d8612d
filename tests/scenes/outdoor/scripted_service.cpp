/*
 * Runs an HTTP server on a loopback port in a thread of its own and answers four routes. A request
 * is first recorded, then answered by the fault set for its route: properly, or broken in a chosen
 * way. Tests set faults and read records from their own thread while the server's threads answer,
 * so one mutex guards both maps.
 */
#include "scenes/outdoor/scripted_service.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/audio/codec.h"
#include "platform/audio/tone.h"
#include "standins/chat/embedding.h"
#include "standins/chat/scripted_chat.h"

namespace testing_support {
namespace {

using nlohmann::json;
using Route = ScriptedService::Route;

// Indexed by the value of Route, so the order must match that enum.
constexpr const char* kPaths[] = {"/recog/", "/co_tts/", "/chat", "/embeddings"};

std::string ProperAnswer(Route route, const std::string& body) {
  if (route == Route::kRecognition) return R"({"text":"hello"})";
  if (route == Route::kSynthesis) return platform::EncodeMp3(*platform::ToneClip(440, 0.5f, 22050));
  const json request = json::parse(body);
  if (route == Route::kEmbeddings)
    return json{{"embedding", standins::Embed(request.at("input").get<std::string>())}}.dump();
  std::vector<standins::ChatMessage> messages;
  for (const json& message : request) messages.push_back({message["role"], message["content"]});
  return json{{"reply", standins::ScriptedReply(messages)}}.dump();
}

}  // namespace

ScriptedService::ScriptedService() : server_(std::make_unique<httplib::Server>()) {
  for (size_t i = 0; i < std::size(kPaths); ++i) {
    // The index becomes the route: i = 1 ties "/co_tts/" to kSynthesis.
    const auto answer = std::bind_front(&ScriptedService::Answer, this, static_cast<Route>(i));
    // Post can also take a handler that reads the body piecemeal. Naming Handler picks the form
    // that delivers it whole, as Answer needs.
    server_->Get(kPaths[i], answer).Post(kPaths[i], httplib::Server::Handler(answer));
  }
  server_->set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // The system picks the port, and binding before the thread starts makes the address known here.
  address_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

ScriptedService::~ScriptedService() {
  // Releases handlers still looping on kHang, which would otherwise keep the server from finishing
  // and block the join.
  for (size_t i = 0; i < std::size(kPaths); ++i) Set(static_cast<Route>(i), Fault::kNone);
  server_->stop();
  thread_.join();
}

std::string ScriptedService::Url(Route route) const { return address_ + kPaths[static_cast<int>(route)]; }

void ScriptedService::Set(Route route, Fault fault) {
  const std::lock_guard lock(mutex_);
  faults_[route] = fault;
}

ScriptedService::Fault ScriptedService::FaultOf(Route route) const {
  const std::lock_guard lock(mutex_);
  return faults_.contains(route) ? faults_.at(route) : Fault::kNone;
}

std::vector<std::string> ScriptedService::Received(Route route) const {
  const std::lock_guard lock(mutex_);
  return received_.contains(route) ? received_.at(route) : std::vector<std::string>();
}

void ScriptedService::Answer(Route route, const httplib::Request& request, httplib::Response& response) {
  {
    // The lock ends with this block, because FaultOf and Set take the same mutex and a hanging
    // request must not hold it.
    const std::lock_guard lock(mutex_);
    received_[route].push_back(route == Route::kSynthesis ? request.target : request.body);
  }
  while (FaultOf(route) == Fault::kHang) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  switch (FaultOf(route)) {
    case Fault::kHangUp:
      // Promises 1000 bytes but supplies none, so the connection breaks off after the headers.
      return response.set_content_provider(1000, "text/plain",
                                           [](size_t, size_t, httplib::DataSink&) { return false; });
    case Fault::kError:
      response.status = 500;
      return;
    case Fault::kRubbish:
      response.body = std::string(100000, '[') + "\xFF";
      return;
    case Fault::kWrongShape:
      // Valid JSON with the expected keys but unfit values, such as a number for the text.
      response.body = R"({"text":7,"reply":"","embedding":[1,2,3]})";
      return;
    default:
      response.body = ProperAnswer(route, request.body);
  }
}

}  // namespace testing_support
