#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace launch {

// Ends the program before it has begun: what() is the one line for the user.
class LaunchError : public std::runtime_error {
 public:
  static constexpr int kFailure = 1;
  static constexpr int kBadUsage = 2;

  LaunchError(int exit_status, const std::string& why) : runtime_error(why), exit_status_(exit_status) {}
  int ExitStatus() const { return exit_status_; }

 private:
  int exit_status_;
};

struct Options {
  std::string data_dir;
  // The user's settings file, if any, then each "key=value" over it.
  std::string settings_file;
  std::vector<std::string> assignments;
  int width = 540, height = 960;
  // With a seed, a run is repeatable: the calendar is fixed too.
  std::optional<uint64_t> seed;
  // The test player's script; "-" is standard input.
  std::string script;
};

enum class Program { kApp, kTestPlayer };

// None when the user only asked for help, which has been printed. Throws LaunchError.
std::optional<Options> ParseCommandLine(Program program, int argc, const char* const* argv);

}  // namespace launch
