#pragma once

#include <exception>
#include <string_view>

#include "platform/device/log.h"

namespace platform {

// Every call from the engine into game code goes through here: a failure is logged and the game goes on.
void Guarded(std::string_view where, auto&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    LogError("Unhandled failure in {}: {}", where, error.what());
  }
}

}  // namespace platform
