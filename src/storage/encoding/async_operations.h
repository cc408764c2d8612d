#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace quorvex::AsyncOperations {
namespace detail {

// Runs the work on a thread of its own and drops whatever it raises.
void RunDetached(std::function<void()> work);

// A callback is absent when it is nullptr or an empty function.
template <class Callback, class... Result>
void CallIfPresent(Callback& callback, Result&&... result) {
  if constexpr (!std::is_null_pointer_v<Callback>) {
    const std::function<void(Result...)> present = callback;
    if (present) present(std::forward<Result>(result)...);
  }
}

// The last element of `given` is the callback; `I` counts the arguments before it.
template <class F, class Given, std::size_t... I>
void CallThenReport(F& f, Given& given, std::index_sequence<I...>) {
  auto& callback = std::get<sizeof...(I)>(given);
  if constexpr (std::is_void_v<decltype(f(std::get<I>(given)...))>) {
    f(std::get<I>(given)...);
    CallIfPresent(callback);
  } else {
    CallIfPresent(callback, f(std::get<I>(given)...));
  }
}

}  // namespace detail

// Starts f on a worker thread with copies of the arguments, and returns at once. One value more than f
// takes is a callback, called on that thread with f's result. An error in f skips the callback; no error
// ever reaches the caller.
template <class F, class... Given>
void DoAsync(F f, Given... given) {
  detail::RunDetached([f = std::move(f), held = std::tuple<Given...>(std::move(given)...)]() mutable {
    if constexpr (std::is_invocable_v<F&, Given&...>) {
      std::apply(f, held);
    } else {
      detail::CallThenReport(f, held, std::make_index_sequence<sizeof...(Given) - 1>());
    }
  });
}

}  // namespace quorvex::AsyncOperations
