#pragma once

// Routines are coroutines that a component runs: see Component::Run. They resume on the main thread.
//
// Two cautions. Take parameters by value, and never make a capturing lambda a routine: references and
// captures are gone after the first wait. And g++ 12 destroys a lambda or a braced aggregate twice when it
// is written inside a co_await expression, so one that owns anything must be a named local first.

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace platform {

// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { kGameTime, kRealTime, kNextFrame, kEndOfFrame, kPhysicsStep, kCondition };

  explicit Wait(Kind kind, float seconds = 0) : kind_(kind), seconds_(seconds) {}
  explicit Wait(std::function<bool()> condition)
      : kind_(Kind::kCondition), condition_(std::move(condition)) {}

  bool await_ready() const { return condition_ && condition_(); }
  void await_suspend(std::coroutine_handle<> routine) const;
  void await_resume() const {}

 private:
  friend class Scheduler;

  Kind kind_;
  float seconds_ = 0;
  std::function<bool()> condition_;
};

// Game time. A wait of zero resumes in the next frame, even at time scale 0.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::kGameTime, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::kRealTime, seconds); }
inline Wait NextFrame() { return Wait(Wait::Kind::kNextFrame); }
// Resumes once this frame has been drawn.
inline Wait EndOfFrame() { return Wait(Wait::Kind::kEndOfFrame); }
inline Wait NextPhysicsStep() { return Wait(Wait::Kind::kPhysicsStep); }
// Asks at once, then every frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

namespace detail {

struct PromiseBase {
  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    void await_resume() const noexcept {}

    std::coroutine_handle<> caller;
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {caller}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

// A routine that gives a T to the routine that awaits it. It does nothing until it is run or awaited.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    coroutine_.promise().caller = caller;
    return coroutine_;
  }
  T await_resume() {
    if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
    return coroutine_.promise().Take();
  }

 private:
  friend class Scheduler;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

using Routine = Task<void>;

// Names one run of a routine. The default names none.
enum class RoutineId : unsigned long long { kNone };

}  // namespace platform
