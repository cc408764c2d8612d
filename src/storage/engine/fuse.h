#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "storage/encoding/exception.h"

namespace quorvex {

// Whether the engine may still be used. Once blown it never resets: only a new engine's start-up can tell
// what the files hold.
class Fuse {
 public:
  bool IsIntact() const { return intact_; }

  std::string Reason() const {
    const std::lock_guard guard(mutex_);
    return reason_;
  }

  void Blow(std::string reason) {
    const std::lock_guard guard(mutex_);
    reason_ = std::move(reason);
    intact_ = false;
  }

  void Require() const {
    if (!intact_) throw QuorvexException::Throw(eQuorvexExceptions::DB_IS_NOT_OPERABLE, Reason());
  }

 private:
  std::atomic<bool> intact_ = true;
  mutable std::mutex mutex_;
  std::string reason_;
};

}  // namespace quorvex
