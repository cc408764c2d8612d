#pragma once

#include <memory>

#include "platform/net/http_message.h"

namespace platform {

// All the transfers under way. Private to the HTTP client; everything runs on the main thread.
class TransferPool {
 public:
  TransferPool();
  ~TransferPool();
  TransferPool(const TransferPool&) = delete;
  TransferPool& operator=(const TransferPool&) = delete;

  // Does whatever can be done without waiting, and gives finished transfers their replies.
  void Advance();

 private:
  friend class Transfer;
  void* multi_;
};

// One exchange. It starts when made, and destroying it aborts it.
class Transfer {
 public:
  Transfer(std::shared_ptr<TransferPool> pool, HttpRequest request);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool Done() const { return done_; }
  HttpReply TakeReply() { return std::move(reply_); }

 private:
  friend class TransferPool;
  struct Handles;

  bool Configure();
  void Finish(int code);
  static size_t Receive(char* data, size_t size, size_t count, void* transfer);

  std::shared_ptr<TransferPool> pool_;
  HttpRequest request_;
  std::unique_ptr<Handles> handles_;
  HttpReply reply_;
  bool done_ = false;
};

}  // namespace platform
