#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "storage/encoding/bytes.h"

namespace quorvex::test {

// Feeds arbitrary bytes to something that reads outside input. The errors that the reader documents are
// caught; any other error, like a crash or a hang, is a finding.
struct FuzzTarget {
  std::string_view name;
  // False when the input was refused.
  bool (*run)(ByteSpan input);
  // An input that is accepted, to start from.
  Bytes (*seed)();
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace quorvex::test
