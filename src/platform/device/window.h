#pragma once

#include <memory>
#include <string>

#include "platform/scene/engine.h"

namespace platform {

// The real device: a window with its input, and the speaker and microphone. It must outlive the engine.
class Window {
 public:
  Window();
  ~Window();

  // Opens at the size of the Screen service. Throws when there is no display or no OpenGL ES 3.
  void Open(const std::string& title);
  // Runs frames in real time until the app quits, the window is closed or the process is asked to end.
  void Run(Engine& engine);

 private:
  class Native;
  std::unique_ptr<Native> native_;
};

}  // namespace platform
