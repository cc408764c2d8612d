#pragma once

#include <memory>

namespace platform::gl {

// Sees to it that this thread has an OpenGL ES 3 context: the window's, or else one with no display.
class Context {
 public:
  // Logs why and returns nothing if there can be none.
  static std::unique_ptr<Context> Open();
  ~Context();

  bool HasWindow() const { return offscreen_ == nullptr; }
  // The processor does the drawing, so that pixels and samples are dear and reading them back is cheap.
  bool IsSoftware() const;

 private:
  Context(void* display, void* offscreen) : display_(display), offscreen_(offscreen) {}

  void* display_;
  void* offscreen_;
};

}  // namespace platform::gl
