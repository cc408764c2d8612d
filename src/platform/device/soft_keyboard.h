#pragma once

namespace platform {

// The service that describes the on-screen keyboard. A desktop has none, so it reports an empty area.
struct SoftKeyboard {
  enum class Kind {
    kReportsArea,  // `height` is that of its area
    kShrinksView,  // as on Android: `height` is what the window has lost, and 0 means it was dismissed
    kUnmeasured,
  };

  Kind kind = Kind::kReportsArea;
  float height = 0;  // in pixels
};

}  // namespace platform
