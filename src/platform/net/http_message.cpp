/*
 * Names the results of a request and percent-encodes text with curl.
 */
#include "platform/net/http_message.h"

#include <memory>

#include <curl/curl.h>

namespace platform {

std::string_view ToString(HttpResult result) {
  // Indexed by HttpResult, so the order has to match the enum's.
  constexpr std::string_view kNames[] = {"Success", "ConnectionError", "ProtocolError", "TooLarge"};
  return kNames[static_cast<int>(result)];
}

std::string EscapeUrl(std::string_view text) {
  // curl takes a length of 0 to mean that it should call strlen, but a view need not end in a
  // zero.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace platform
