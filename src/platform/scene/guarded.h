#pragma once

#include <concepts>
#include <exception>
#include <string_view>

#include "platform/device/log.h"

namespace platform {

// Every call from the engine into game code goes through here: a failure is logged and the game goes on.
// `where` names the caller: a string, or a callable that makes one only when there is a failure to log.
void Guarded(auto&& where, auto&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    if constexpr (std::convertible_to<decltype(where), std::string_view>) {
      LogError("Unhandled failure in {}: {}", std::string_view(where), error.what());
    } else {
      LogError("Unhandled failure in {}: {}", where(), error.what());
    }
  }
}

}  // namespace platform
