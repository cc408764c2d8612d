/*
 * Runs HTTP exchanges side by side on one curl multi handle. A Transfer configures its own easy
 * handle and joins the pool; TransferPool::Advance() then moves the data, which arrives in
 * Receive(), and passes each completed transfer to Finish() to settle its reply. Transfers
 * progress during Advance(), so it has to be called again and again. curl holds plain pointers to
 * the Transfer and its request, which must stay in place until the destructor has left the pool.
 */
#include "platform/net/transfer.h"

#include <algorithm>
#include <cstdlib>

#include <curl/curl.h>

namespace platform {
namespace {

constexpr long kMostRedirects = 8;
constexpr int kFirstErrorStatus = 400;
// Each round moves one buffer of each transfer. This many are a few megabytes and a few milliseconds.
constexpr int kMostRoundsAtOnce = 64;

// The machine's own proxy exceptions, and loopback, which no proxy can reach.
std::string HostsWithoutProxy() {
  const char* own = std::getenv("no_proxy");
  if (!own) own = std::getenv("NO_PROXY");
  // curl takes "*" to mean all hosts only when it is the whole value, so nothing may be put in
  // front of it.
  if (own && std::string_view(own) == "*") return own;
  return std::string("localhost,127.0.0.0/8,::1,") + (own ? own : "");
}

}  // namespace

// The easy handle goes first, because it still refers to the header list.
struct Transfer::Handles {
  ~Handles() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};
};

TransferPool::TransferPool() {
  // Being static, this runs once, before the first multi handle is made, however many pools
  // follow.
  [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

TransferPool::~TransferPool() { curl_multi_cleanup(multi_); }

void TransferPool::Advance() {
  for (int round = 0, running = 0, ready = 1; ready > 0 && round < kMostRoundsAtOnce; ++round) {
    curl_multi_perform(multi_, &running);
    // With a time-out of 0 this only asks which sockets are ready. The rounds end as soon as none
    // is, and the rest waits for the next call.
    if (running == 0 || curl_multi_wait(multi_, nullptr, 0, 0, &ready) != CURLM_OK) break;
  }
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* transfer = nullptr;
    // Gives back the Transfer pointer that Configure() stored with CURLOPT_PRIVATE.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    reinterpret_cast<Transfer*>(transfer)->Finish(message->data.result);
  }
}

Transfer::Transfer(std::shared_ptr<TransferPool> pool, HttpRequest request)
    : pool_(std::move(pool)), request_(std::move(request)), handles_(std::make_unique<Handles>()) {
  // A failure here is final at once: the transfer is done, and its result keeps the default
  // kConnectionError.
  if (!handles_->easy || !Configure() || curl_multi_add_handle(pool_->multi_, handles_->easy) != CURLM_OK) {
    reply_.error = "The request is malformed";
    done_ = true;
  }
}

// This body runs before the members are destroyed, so the handle leaves the pool before it is
// cleaned up, and pool_ keeps the multi handle alive until then.
Transfer::~Transfer() { curl_multi_remove_handle(pool_->multi_, handles_->easy); }

bool Transfer::Configure() {
  // curl reads the URL as a C string and would cut it off at a zero.
  if (request_.url.find('\0') != std::string::npos) return false;
  for (const auto& [name, value] : request_.headers) {
    const std::string line = name + ": " + value;
    // A line break would start another header.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    handles_->headers = curl_slist_append(handles_->headers, line.c_str());
  }
  // A name without a value takes away the header that the library would add by itself.
  for (const char* unwanted : {"Accept:", "Content-Type:", "Expect:"}) {
    handles_->headers = curl_slist_append(handles_->headers, unwanted);
  }

  // One refused option fails the whole request. The time-out is at least 1 ms because curl takes 0
  // to mean no limit: 0.0005 seconds would otherwise be cut to 0.
  bool accepted = true;
  const auto set = [&](CURLoption option, auto value) {
    accepted &= curl_easy_setopt(handles_->easy, option, value) == CURLE_OK;
  };
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise an abort or a time-out would hold the frame up until a slow name look-up ends.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout * 1000)));
  set(CURLOPT_HTTPHEADER, handles_->headers);
  set(CURLOPT_ERRORBUFFER, handles_->error);
  set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_PRIVATE, this);
  // curl does not copy the body, so request_ has to keep it unchanged during the transfer. The
  // size is given because the body may contain zeros.
  if (request_.method == HttpRequest::Method::kPost) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_POSTFIELDS, request_.body.data());
  }
  return accepted;
}

size_t Transfer::Receive(char* data, size_t size, size_t count, void* transfer) {
  HttpReply& reply = static_cast<Transfer*>(transfer)->reply_;
  // A body of exactly kLargestHttpReply bytes still passes. Returning less than was offered makes
  // curl abort, and Finish() then finds the result already set.
  if (reply.body.size() + size * count > kLargestHttpReply) {
    reply.result = HttpResult::kTooLarge;
    return 0;
  }
  reply.body.append(data, size * count);
  return size * count;
}

void Transfer::Finish(int code) {
  done_ = true;
  long status = 0;
  curl_easy_getinfo(handles_->easy, CURLINFO_RESPONSE_CODE, &status);
  reply_.status = static_cast<int>(status);
  if (code != CURLE_OK) {
    // What has arrived of a failed reply is dropped, whereas a reply with an error status keeps
    // its body.
    reply_.body = {};
    if (reply_.result == HttpResult::kTooLarge) {
      reply_.error = "The reply is too large";
    } else {
      // curl's own message has more detail, but the buffer stays empty if curl wrote none.
      reply_.error = handles_->error[0] ? handles_->error : curl_easy_strerror(static_cast<CURLcode>(code));
    }
  } else if (status >= kFirstErrorStatus) {
    reply_.result = HttpResult::kProtocolError;
    reply_.error = "HTTP status " + std::to_string(status);
  } else {
    reply_.result = HttpResult::kSuccess;
  }
}

}  // namespace platform
