#pragma once

#include <algorithm>

#include "platform/device/log.h"
#include "platform/math/geometry.h"
#include "platform/scene/event.h"

namespace platform {

enum class Orientation { kPortrait, kLandscape };

// The service that describes the surface the app draws on. Lengths are pixels, from the bottom left.
class Screen {
 public:
  // Below this side, in either orientation, the banner crowds the buttons of the hub and the walk world. The
  // window keeps to it, and so do the sizes that the app is asked for.
  static constexpr int kMinSide = 360, kMaxSide = 8192;
  static bool IsUsableSize(int width, int height) {
    return std::min(width, height) > 0 && std::max(width, height) <= kMaxSide;
  }
  // Raises a usable size to the smallest window, with a log line when it must.
  static Vec2 AtLeastSmallest(int width, int height) {
    const Vec2 wanted(width, height);
    const Vec2 size = glm::max(wanted, Vec2(kMinSide));
    if (size != wanted)
      LogInfo("A {}x{} screen is smaller than the app lays out whole on, so it is {}x{}", width, height,
              size.x, size.y);
    return size;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return Vec2(width_, height_); }
  Orientation GetOrientation() const {
    return width_ > height_ ? Orientation::kLandscape : Orientation::kPortrait;
  }
  // The part that no notch or system bar covers.
  Rect SafeArea() const { return {inset_min_, Size() - inset_max_}; }
  float Dpi() const { return dpi_; }

  // Raised when the size or the safe area has changed.
  Event<> resized;

  // What the app wishes of the device. A desktop window keeps the shape that its user gives it.
  bool may_rotate = false;
  bool keep_awake = false;

  // For the device.
  void Resize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    resized.Raise();
  }
  void SetInsets(Vec2 left_bottom, Vec2 right_top) {
    inset_min_ = left_bottom;
    inset_max_ = right_top;
    resized.Raise();
  }
  void SetDpi(float dpi) { dpi_ = dpi; }

 private:
  int width_ = 540, height_ = 960;
  Vec2 inset_min_, inset_max_;
  float dpi_ = 160;
};

}  // namespace platform
