#include "platform/net/http.h"

#include "platform/net/transfer.h"
#include "platform/scene/engine.h"
#include "platform/scene/worker.h"

namespace platform {
namespace {

struct HttpClient : System {
  void BeginFrame() override {
    if (pool.use_count() > 1) pool->Advance();
  }

  // Shared with the transfers, which routines may hold until after the services have gone.
  std::shared_ptr<TransferPool> pool = std::make_shared<TransferPool>();
};

}  // namespace

Task<HttpReply> Fetch(HttpRequest request) {
  const OutstandingWork outstanding;
  const std::shared_ptr<TransferPool> pool = Service<HttpClient>().pool;
  Transfer transfer(pool, std::move(request));
  pool->Advance();
  // Even a request that fails at once replies in a later frame, so callers see one order of events.
  do {
    co_await NextFrame();
  } while (!transfer.Done());
  co_return transfer.TakeReply();
}

HttpRequest GetRequest(std::string url, float timeout) { return {.url = std::move(url), .timeout = timeout}; }

HttpRequest PostRequest(std::string url, std::string content_type, std::string body, float timeout) {
  return {HttpRequest::Method::kPost,
          std::move(url),
          std::move(body),
          {{"Content-Type", std::move(content_type)}},
          timeout};
}

}  // namespace platform
