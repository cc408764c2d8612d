#pragma once

#include <cstdlib>

namespace stress {

// `./dev stress` asks for the long form of each test; `./dev test` runs the short one.
inline bool IsLongForm() { return std::getenv("DINO_LONG_TESTS") != nullptr; }

}  // namespace stress
