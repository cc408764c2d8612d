#include "launch/application.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>

#include "launch/stand_ins.h"
#include "platform/device/device.h"
#include "platform/device/memory.h"
#include "platform/device/screen.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "scenes/catalog.h"

namespace launch {
namespace {

using namespace platform;

// Begins on the same morning in every run, and follows the frames from there.
DateTime RepeatableCalendar() {
  using namespace std::chrono;
  // Fractions of a second are cut off: at a RealNow of 90.7 the clock reads 10:01:30.
  const auto now = sys_days(2026y / December / 1) + 10h + seconds(static_cast<int64_t>(Time::RealNow()));
  // Rounding down to whole days gives the date, and the remainder is the time of day. After 14
  // hours, or 50400 seconds, the date moves on to 2 December at 00:00.
  const year_month_day date(floor<days>(now));
  const hh_mm_ss time(now - floor<days>(now));
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

EngineConfig ConfigFor(const Options& options) {
  // Without a seed each run draws its own, and no fixed calendar is installed.
  if (!options.seed) return {.seed = std::random_device()(), .data_dir = options.data_dir};
  return {.seed = *options.seed,
          .data_dir = options.data_dir,
          .calendar = RepeatableCalendar,
          .repeatable = true};
}

void ApplySettings(const Options& options) {
  std::string source;  // the file's errors name it already
  try {
    Settings& settings = Service<Settings>();
    // The file goes first, so that an assignment from the command line wins over it.
    if (!options.settings_file.empty()) settings.ApplyFile(options.settings_file);
    for (const std::string& assignment : options.assignments) {
      // Set before the attempt, so that an error names the assignment that caused it, as in "--set
      // ads=1: ...".
      source = "--set " + assignment + ": ";
      settings.Assign(assignment);
    }
  } catch (const SettingError& error) {
    throw LaunchError(LaunchError::kBadUsage, source + error.what());
  }
}

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse, so the folder
// stays locked until the engine is gone, and analytics_reported outlives the engine as
// InstallStandIns demands.
Application::Application(const Options& options) : data_lock_(options.data_dir), engine_(ConfigFor(options)) {
  KeepHeapTight();
  ApplySettings(options);
  if (data_lock_.IsTaken()) {
    throw LaunchError(LaunchError::kFailure, "another copy of the app is already using " + options.data_dir);
  }
  const Vec2 size = Screen::AtLeastSmallest(options.width, options.height);
  Service<Screen>().Resize(size.x, size.y);
  Service<Input>();
  Service<Device>();
  InstallStandIns(analytics_reported);
  scenes::RegisterAll(Service<Scenes>());
  Service<Scenes>().Load(scenes::kFirstScene);
}

int Main(Program program, int argc, const char* const* argv, const std::function<int(const Options&)>& body) {
  // A peer that hangs up, or a file that outgrows its limit, is an error to handle where it happens.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const std::optional<Options> options = ParseCommandLine(program, argc, argv);
    // No options means that the help has been printed, which counts as success.
    return options ? body(*options) : 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program == Program::kApp ? "dino-companion" : "dino-drive",
                 error.what());
    // A LaunchError brings its own status, such as 2 for bad usage; other exceptions end the
    // program with 1.
    const auto* launch_error = dynamic_cast<const LaunchError*>(&error);
    return launch_error ? launch_error->ExitStatus() : LaunchError::kFailure;
  }
}

}  // namespace launch
