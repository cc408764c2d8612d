/*
 * Works out how many pixels a canvas unit has and, from that, the screen's size in units. A canvas
 * is listed in UiSystem's `canvases` from enabling until disabling.
 */
#include "platform/ui/canvas.h"

#include "platform/device/screen.h"
#include "platform/ui/ui_system.h"

namespace platform {

float Canvas::ScaleFactor() const {
  const Vec2 screen = Service<Screen>().Size();
  if (scaling == Scaling::kConstant) return constant_scale;
  if (scaling == Scaling::kShortSide) {
    // The smaller ratio wins: a 1080x1920 screen gives min(1, 1.32) = 1, while 1200x1200 gives
    // min(1.11, 0.83) = 0.83, which makes each side 1450 units.
    return std::min(std::min(screen.x, screen.y) / kShortSide, std::max(screen.x, screen.y) / kLeastLongSide);
  }
  const Vec2 ratio = screen / reference;
  // A weighted geometric mean: ratios of 2 and 0.5 at `match` 0.5 cancel out to 1.
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Vec2 Canvas::Size() const { return Service<Screen>().Size() / ScaleFactor(); }

void Canvas::OnEnable() {
  WidgetOf(*this).SetPlace(Place::Fill());
  Service<UiSystem>().canvases.Add(*this);
}

void Canvas::OnDisable() { Service<UiSystem>().canvases.Remove(*this); }

Object& AddCanvas(Object& parent, std::string name, int order) {
  Canvas& canvas = AddWidget<Canvas>(parent, std::move(name));
  canvas.order = order;
  return canvas.object();
}

Object& NewCanvas(std::string name, int order) {
  Object& object = NewObject(std::move(name));
  object.Add<Widget>();
  object.Add<Canvas>().order = order;
  return object;
}

}  // namespace platform
