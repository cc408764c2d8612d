#pragma once

#include <memory>
#include <string>

#include "launch/options.h"
#include "platform/device/folder_lock.h"
#include "platform/scene/engine.h"
#include "platform/scene/event.h"

namespace launch {

// The whole app, put together and ready for its first frame: the engine, the settings, the stand-ins and the
// scenes. It opens no window or sound device, so the real program, the test player and the tests share it.
class Application {
 public:
  // Throws LaunchError for a bad setting, or when another copy of the app has the data folder.
  explicit Application(const Options& options);

  platform::Engine& engine() { return engine_; }

  // Raised with the name of each analytics event that the app reports.
  platform::Event<const std::string&> analytics_reported;

 private:
  platform::FolderLock data_lock_;
  platform::Engine engine_;
};

// A program's main function: parses the command line and runs `body`, or says in one line why it cannot.
int Main(Program program, int argc, const char* const* argv, const std::function<int(const Options&)>& body);

}  // namespace launch
