#pragma once

#include "platform/net/http_message.h"
#include "platform/scene/routine.h"

namespace platform {

// Sends the request and gives its reply, or why there is none. The frames go on meanwhile, at any time
// scale. Stopping the routine aborts the transfer. Only http and https are spoken, also after a redirect.
//
//   HttpRequest request = PostRequest(url, "application/json", body, /*timeout=*/10);
//   const HttpReply reply = co_await Fetch(request);
//   if (!reply.Ok()) LogWarning("{}", reply.error);
Task<HttpReply> Fetch(HttpRequest request);

HttpRequest GetRequest(std::string url, float timeout);
HttpRequest PostRequest(std::string url, std::string content_type, std::string body, float timeout);

}  // namespace platform
