#pragma once

#include <cstdint>

#include "storage/encoding/bytes.h"

namespace quorvex {

enum class Direction { kForward, kBackward };

// Which rows a walk hands out, and in which order. "Start" and "stop" follow the direction.
struct KeyRange {
  enum class Kind {
    kAll,
    kStartFrom,        // From `start` on.
    kFromTo,           // From `start` to `stop`.
    kSkip,             // All but the first `skip`.
    kSkipFrom,         // Strictly after `start`, less the first `skip`.
    kStartsWith,       // The keys that begin with `start`; none if it is empty.
    kClosestToPrefix,  // As kStartsWith, for as much of `start` as the trie's paths match.
  };

  Direction direction = Direction::kForward;
  Kind kind = Kind::kAll;
  // Where it is a start key, an empty one raises std::out_of_range at the walk's first step.
  Bytes start;
  Bytes stop;
  bool includeStartKey = true;
  bool includeStopKey = true;
  std::uint64_t skip = 0;
};

}  // namespace quorvex
