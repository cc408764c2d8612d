#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/handle.h"

namespace platform {

// Calls its handlers at once, in the order they subscribed. A subscription ends with its owner.
// A handler may subscribe, unsubscribe or destroy the event; one added meanwhile waits for the next raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Tracked& owner, Handler handler) { Add(owner, std::move(handler), false); }
  // Like Subscribe, but the subscription ends just before its first call.
  void Once(const Tracked& owner, Handler handler) { Add(owner, std::move(handler), true); }

  // Ends every subscription of `owner`.
  void Unsubscribe(const Tracked& owner) {
    for (const auto& slot : slots_) {
      if (slot->owner == owner.GetLifeline()) slot->owner = {};
    }
  }

  void Clear() {
    for (const auto& slot : slots_) slot->owner = {};
  }

  bool HasSubscribers() const {
    for (const auto& slot : slots_) {
      if (slot->owner.IsAlive()) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    const auto slots = slots_;
    for (const auto& slot : slots) {
      if (!slot->owner.IsAlive()) continue;
      if (slot->once) slot->owner = {};
      slot->handler(args...);
    }
  }

 private:
  struct Slot {
    Lifeline owner;
    Handler handler;
    bool once;
  };

  void Add(const Tracked& owner, Handler handler, bool once) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->owner.IsAlive(); });
    slots_.push_back(std::make_shared<Slot>(Slot{owner.GetLifeline(), std::move(handler), once}));
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace platform
