/*
 * Turns the command line into Options. Defaults are filled in first and the parser overwrites
 * those that the user gives, so whatever is not mentioned keeps its default. The size is held back
 * as text and checked after the parsing, and bad input of either kind leaves as a LaunchError for
 * bad usage.
 */
#include "launch/options.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "platform/device/screen.h"

namespace launch {
namespace {

// The app's folder within one of the user's base folders.
std::string UserFolder(const char* variable, const char* default_below_home) {
  // An empty variable counts as unset. With XDG_DATA_HOME unset and HOME at /home/me, the data
  // folder is /home/me/.local/share/dino-companion; without HOME the path starts at the current
  // folder.
  const char* base = std::getenv(variable);
  if (base && *base) return std::string(base) + "/dino-companion";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/" + default_below_home + "/dino-companion";
}

void ParseSize(const std::string& text, Options& options) {
  char surplus = 0;
  // Exactly two conversions means that nothing follows the height: "540x" yields 1 and "540x960p"
  // yields 3. Five digits at most keep the numbers within an int, and a sixth digit of the height
  // lands in `surplus`.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &surplus) != 2 ||
      !platform::Screen::IsUsableSize(options.width, options.height)) {
    throw LaunchError(LaunchError::kBadUsage, "--size takes a width and a height in pixels, such as 540x960");
  }
}

}  // namespace

std::optional<Options> ParseCommandLine(Program program, int argc, const char* const* argv) {
  Options options{.data_dir = UserFolder("XDG_DATA_HOME", ".local/share"),
                  .settings_file = UserFolder("XDG_CONFIG_HOME", ".config") + "/settings.json"};
  std::string size;
  CLI::App parser(program == Program::kApp ? "Dino Companion" : "Plays Dino Companion from a script");
  parser.add_option("--data-dir", options.data_dir, "Where saved data lives")->type_name("DIR");
  parser.add_option("--size", size, "The screen's size (540x960)")->type_name("WxH");
  // Each --set takes a single value. Otherwise the list would also swallow the script's name in
  // "--set ads=1 demo.txt".
  parser.add_option("--set", options.assignments, "Changes a setting")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  if (program == Program::kTestPlayer) {
    // The seed needs a value before the next line binds the parser to it. The app itself leaves it
    // empty, so its runs are not repeatable.
    options.seed = 1;
    parser.add_option("--seed", *options.seed, "The seed of all randomness (1)");
    parser.add_option("script", options.script, "The script, or - for standard input")->required();
  }
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(parser.help().c_str(), stdout);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw LaunchError(LaunchError::kBadUsage, error.what());
  }
  if (options.data_dir.empty()) throw LaunchError(LaunchError::kBadUsage, "--data-dir takes a folder");
  if (!size.empty()) ParseSize(size, options);
  return options;
}

}  // namespace launch
