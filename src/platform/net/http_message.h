#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
  enum class Method { kGet, kPost };

  Method method = Method::kGet;
  std::string url;
  std::string body;
  // Sent as they stand. Only "Host" and "Content-Length" are added.
  std::vector<std::pair<std::string, std::string>> headers;
  // For the whole exchange, in seconds of real time.
  float timeout = 30;
};

enum class HttpResult {
  kSuccess,
  kConnectionError,  // no reply: a bad address, a refusal, an untrusted peer or the time-out
  kProtocolError,    // a reply with a status of 400 or more
  kTooLarge,         // a reply of more than kLargestHttpReply bytes
};

inline constexpr size_t kLargestHttpReply = 32 << 20;

struct HttpReply {
  bool Ok() const { return result == HttpResult::kSuccess; }

  HttpResult result = HttpResult::kConnectionError;
  int status = 0;
  std::string body;
  // Why it failed; empty on success.
  std::string error;
};

// "Success", "ConnectionError", "ProtocolError" or "TooLarge".
std::string_view ToString(HttpResult result);

// Percent-encodes text for use as a query value or one segment of a path.
std::string EscapeUrl(std::string_view text);

}  // namespace platform
