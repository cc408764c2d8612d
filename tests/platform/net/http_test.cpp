/*
 * Runs Fetch() against a real server on this machine. Each test builds its own server on a second
 * thread, and an engine with one component whose routine sends the requests. Exchange() starts the
 * routine, runs frames until reply is filled, and hands it over. Handlers run on the server's
 * threads, so the flag they share with the test, finished, is atomic.
 */
#include "platform/net/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/scene/worker.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using httplib::Request;
using httplib::Response;

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    server.Post("/echo", [](const Request& request, Response& response) {
      for (const auto& [name, value] : request.headers) {
        // Left out are the entries that the server adds itself and Host, whose port changes from
        // run to run.
        if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_") && name != "Host")
          response.body += name + "=" + value + ";";
      }
      response.body += request.body;
    });
    server.Get("/query", [](const Request& request, Response& response) {
      response.body = request.get_param_value("q");
    });
    server.Get("/go", [](const Request& request, Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    server.Get("/broken", [](const Request&, Response& response) { response.status = 500; });
    server.Get("/huge",
               [](const Request&, Response& response) { response.body.resize(kLargestHttpReply + 1); });
    server.Get("/hang", [this](const Request&, Response&) { finished.wait(false); });
    server.set_keep_alive_max_count(1);
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // This must come before stop() and join(): a /hang handler blocks its thread until finished is
    // set, and the server cannot end while one waits.
    finished = true;
    finished.notify_all();
    server.stop();
    thread.join();
  }

  // Takes the request by value, since the routine outlives the call and its own copy must last
  // until the reply.
  Routine Send(HttpRequest request) { reply = co_await Fetch(request); }

  HttpReply Exchange(HttpRequest request) {
    reply.reset();
    sender.Run(Send(std::move(request)));
    EXPECT_FALSE(reply);
    EXPECT_TRUE(engine.Until([&] { return reply.has_value(); }));
    return reply.value_or(HttpReply());
  }

  httplib::Server server;
  std::thread thread;
  std::atomic<bool> finished = false;
  std::string address;
  testing_support::TestEngine engine;
  Component& sender = NewObject("Sender").Add<Component>();
  std::optional<HttpReply> reply;
};

TEST_F(HttpTest, SendsExactlyWhatItIsGivenEvenWithTimeStoppedAndAProxySet) {
  Time::SetScale(0);
  // Nothing should answer on port 1, so a request that heeded the proxy would fail.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  // The length is given because the text would otherwise end at the zero byte.
  const std::string body("a\0b", 3);
  HttpRequest post = PostRequest(address + "/echo", "audio/wav", body, 30);
  EXPECT_EQ(Exchange(post).body, "Content-Length=3;Content-Type=audio/wav;" + body);
  post.headers = {{"accept", "text/plain"}};
  post.body.clear();
  EXPECT_EQ(Exchange(post).body, "accept=text/plain;Content-Length=0;");
  const std::string text = "a b&c=d+é#?";
  EXPECT_EQ(Exchange(GetRequest(address + "/query?q=" + EscapeUrl(text), 30)).body, text);
  EXPECT_EQ(Exchange(GetRequest(address + "/go?to=" + EscapeUrl("/query?q=moved"), 30)).body, "moved");
  unsetenv("http_proxy");
}

TEST_F(HttpTest, FailuresHaveAKindAndAText) {
  // The short time limit on /hang forces a timeout; /huge is one byte over the limit. A redirect
  // to a file is refused just like a direct request for one.
  const std::pair<HttpRequest, std::string_view> cases[] = {
      {GetRequest(address + "/broken", 30), "ProtocolError"},
      {GetRequest(address + "/missing", 30), "ProtocolError"},
      {GetRequest(address + "/huge", 50), "TooLarge"},
      {GetRequest(address + "/hang", 0.1f), "ConnectionError"},
      {GetRequest("http://127.0.0.1:1/", 30), "ConnectionError"},
      {GetRequest("", 30), "ConnectionError"},
      {GetRequest("file:///etc/passwd", 30), "ConnectionError"},
      {GetRequest(address + "/go?to=file:///etc/passwd", 30), "ConnectionError"},
      {PostRequest(address + "/echo", "a\r\nInjected: 1", "", 30), "ConnectionError"},
  };
  for (const auto& [request, kind] : cases) {
    const HttpReply failed = Exchange(request);
    EXPECT_EQ(ToString(failed.result), kind) << request.url;
    EXPECT_NE(failed.error, "") << request.url;
  }
}

TEST_F(HttpTest, StoppingTheRoutineAbortsWithoutAReply) {
  sender.Run(Send(GetRequest(address + "/hang", 30)));
  engine.Frames(3);
  EXPECT_TRUE(OutstandingWork::Any());
  sender.StopRoutines();
  // Checked before another frame runs: stopping the routine must drop its request at once.
  EXPECT_FALSE(OutstandingWork::Any());
  engine.Frames(3);
  EXPECT_FALSE(reply);
  // One more is left in flight for the engine's shutdown.
  sender.Run(Send(GetRequest(address + "/hang", 30)));
}

}  // namespace
}  // namespace platform
