#pragma once

#include <string>

namespace companion {

// One remembered line of the conversation.
struct MemoryItem {
  std::string Role;
  std::string Content;
  // "yyyyMMdd_HHmmss" in local time, so that sorting the text sorts by time.
  std::string Date;
};

}  // namespace companion
