/*
 * Sets the canvas's match from the screen's height divided by its width.
 */
#include "app/services/layout/ui_resolution.h"

#include "platform/device/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace app {

using namespace platform;

namespace {

constexpr float kTallFrom = 1.5f;
constexpr float kNearlyWidth = 0.1f;

}  // namespace

void UIResolution::SetCanvasResolution() {
  Canvas* canvas = object().Get<Canvas>();
  if (!canvas) return;
  const Vec2 screen = Service<Screen>().Size();
  // A height of 1920 over a width of 1080 is 1.78, so match becomes 0 unless it is 0.1 or less
  // already; 2048 over 1536 is 1.33 and gets 1.
  if (screen.y / screen.x < kTallFrom) {
    canvas->match = 1;
  } else if (canvas->match > kNearlyWidth) {
    canvas->match = 0;
  }
}

}  // namespace app
