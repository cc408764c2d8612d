#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace platform {

// Tells whether a Tracked thing is still alive, and may outlive it. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifeline() {
    if (state_ && --state_->holders == 0) Free(state_);
  }

  bool IsAlive() const { return state_ && state_->alive; }
  friend bool operator==(const Lifeline&, const Lifeline&) = default;

 private:
  friend class Tracked;
  struct State {
    int holders = 1;
    bool alive = true;
  };
  static void Free(State* state);

  State* state_ = nullptr;
};

// The base of whatever a Handle can point at or an Event subscription can belong to.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const Lifeline& GetLifeline() const { return lifeline_; }

 protected:
  ~Tracked() { Expire(); }
  // Empties every handle ahead of the destructor.
  void Expire() { lifeline_.state_->alive = false; }

 private:
  Lifeline lifeline_;
};

[[noreturn]] void ThrowEmptyHandle();

// A weak reference: it reads as null once its target is destroyed. Following an empty handle throws,
// which the frame loop logs as an error, so test any handle whose target can go before its holder.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), lifeline_(target ? target->GetLifeline() : Lifeline()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(static_cast<T*>(&target)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const { return lifeline_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifeline_.IsAlive()) ThrowEmptyHandle();
    return target_;
  }

 private:
  T* target_ = nullptr;
  Lifeline lifeline_;
};

}  // namespace platform
