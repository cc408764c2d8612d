#include "standins/server/server.h"

#include <httplib.h>

#include "platform/device/log.h"
#include "standins/server/routes.h"

namespace standins {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kThreads = 4;
constexpr size_t kLargestRequest = 8 << 20;

// The library's limit holds only for a plain body of a stated length, and ranges can multiply a reply.
bool IsBounded(const httplib::Request& request) {
  for (const char* header : {"Transfer-Encoding", "Content-Encoding", "Range"}) {
    if (request.has_header(header)) return false;
  }
  return request.method == "GET" || request.has_header("Content-Length");
}

}  // namespace

Server::Server() : http_(std::make_unique<httplib::Server>()) {
  http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // A connection kept open would hold a thread, and hold up stopping.
  http_->set_keep_alive_max_count(1);
  http_->set_keep_alive_timeout(1);
  http_->set_tcp_nodelay(true);
  http_->set_payload_max_length(kLargestRequest);
  http_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (IsBounded(request)) return httplib::Server::HandlerResponse::Unhandled;
    response.status = 400;
    return httplib::Server::HandlerResponse::Handled;
  });
  // The default options would let another process listen on the same port.
  http_->set_socket_options([](socket_t) {});

  AddSpeechRoutes(*http_);
  AddChatRoutes(*http_);
  AddShellRoutes(*http_);

  const int port = http_->bind_to_any_port(kLoopback);
  if (port < 0) {
    platform::LogError("The stand-in server found no free port");
    return;
  }
  address_ = fmt::format("http://{}:{}", kLoopback, port);
  auto ended = std::make_shared<std::atomic<bool>>(false);
  thread_ = std::thread([this, ended] {
    http_->listen_after_bind();
    *ended = true;
  });
  // A server that is not yet running would miss the call to stop.
  while (!http_->is_running() && !*ended) std::this_thread::yield();
}

Server::~Server() {
  http_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string Server::ChatUrl() const { return address_ + kChatPath; }

std::string Server::EmbeddingsUrl() const { return address_ + kEmbeddingsPath; }

std::string Server::FeedbackUrl() const { return address_ + kFeedbackPath; }

}  // namespace standins
