#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testing_support {

// The remote service on loopback, with a record of what it was sent and a way to make each route misbehave.
// It chats and embeds as the stand-in does, but speaks a short tone and always hears "hello".
class ScriptedService {
 public:
  enum class Route { kRecognition, kSynthesis, kChat, kEmbeddings };
  enum class Fault { kNone, kHangUp, kHang, kError, kRubbish, kWrongShape };

  ScriptedService();
  ~ScriptedService();

  std::string Url(Route route) const;
  const std::string& Address() const { return address_; }
  // Requests that hang are answered once their route is given another fault, or none.
  void Set(Route route, Fault fault);
  // The bodies, or for synthesis the targets, oldest first.
  std::vector<std::string> Received(Route route) const;

 private:
  void Answer(Route route, const httplib::Request& request, httplib::Response& response);
  Fault FaultOf(Route route) const;

  std::unique_ptr<httplib::Server> server_;
  std::string address_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<Route, Fault> faults_;
  std::map<Route, std::vector<std::string>> received_;
};

}  // namespace testing_support
