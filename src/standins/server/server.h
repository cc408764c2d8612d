#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace standins {

// Plays the maker's remote service: one HTTP server inside the process, on a free loopback port. It starts
// in a moment; speech models and scripts load on its own threads when first needed.
class Server {
 public:
  Server();
  // Waits for the requests that are being answered.
  ~Server();

  // "http://127.0.0.1:PORT". Empty if no port could be had, and requests then simply fail.
  const std::string& Address() const { return address_; }

  // The addresses that stand in for the settings of the same names.
  std::string SpeechUrl() const { return address_; }
  std::string ChatUrl() const;
  std::string EmbeddingsUrl() const;
  std::string FeedbackUrl() const;
  std::string CrossPromoUrl() const { return address_; }

 private:
  std::unique_ptr<httplib::Server> http_;
  std::string address_;
  std::thread thread_;
};

}  // namespace standins
