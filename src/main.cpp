#include "launch/application.h"
#include "platform/device/settings.h"
#include "platform/device/window.h"

int main(int argc, char** argv) {
  return launch::Main(launch::Program::kApp, argc, argv, [](const launch::Options& options) {
    // Made first, so that the drawing context outlives everything that the engine has put into it.
    platform::Window window;
    launch::Application app(options);
    window.Open(platform::Service<platform::Settings>().Get("product_name"));
    window.Run(app.engine());
    return 0;
  });
}
