/*
 * Starts the app with one bad setting at a time, from a settings file or from --set, and checks
 * the exit status and the line on stderr. Each case gets its own configuration and data folders,
 * so no setting carries over to the next.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "launch/application.h"
#include "support/temp_folder.h"

namespace launch {
namespace {

using testing::HasSubstr;
using testing_support::TempFolder;

TEST(Launch, ABadSettingStopsTheAppWithALineNamingItsSourceAndKey) {
  struct Case {
    const char* file;  // the user's settings file, if any
    std::vector<std::string> assignments;
    std::string says;  // follows the file's path, unless it begins with --set
  };
  const Case kCases[] = {
      {R"({"ads": "maybe"})", {}, R"(: the setting "ads" must be one of: on, off)"},
      {R"({"colour": "red"})", {}, R"(: there is no setting "colour")"},
      {R"({"ads": 1})", {}, R"(: the setting "ads" must be a text)"},
      {R"(["ads"])", {}, " does not hold a JSON object of settings"},
      {R"({"ads": "off"})", {"ads=maybe"}, R"(--set ads=maybe: the setting "ads" must be one of: on, off)"},
      {nullptr,
       {"ads=on", "chat_url=file:///etc/passwd"},
       R"(--set chat_url=file:///etc/passwd: the setting "chat_url" must begin with http:// or https://)"},
      {nullptr, {"colour=red"}, R"(--set colour=red: there is no setting "colour")"},
      {nullptr, {"ads"}, "--set ads: it is not of the form KEY=VALUE"},
  };
  for (const Case& bad : kCases) {
    const TempFolder config, data;
    const std::string file = config / "dino-companion/settings.json";
    if (bad.file) {
      std::filesystem::create_directories(config / "dino-companion");
      std::ofstream(file) << bad.file;
    }
    // Set before Main runs, so that the settings are looked up in this case's folder and not in
    // the user's own.
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    std::vector<const char*> argv = {"dino-companion", "--data-dir", data.Path().c_str()};
    // argv keeps bare pointers into the assignments, which belong to kCases and so outlive the
    // call.
    for (const std::string& assignment : bad.assignments)
      argv.insert(argv.end(), {"--set", assignment.c_str()});

    testing::internal::CaptureStderr();
    const int status =
        Main(Program::kApp, static_cast<int>(argv.size()), argv.data(), [](const Options& options) {
          // Building the application is enough to meet the bad setting. Were it accepted, the
          // callback would return 0 and the status check would fail.
          const Application app(options);
          return 0;
        });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, LaunchError::kBadUsage) << bad.says;
    // A case about the file has the file's path put before its text; one about --set already holds
    // the whole line.
    const std::string line = bad.says.starts_with("--set") ? bad.says : file + bad.says;
    EXPECT_THAT(said, HasSubstr("dino-companion: " + line + "\n"));
  }
  // The variable would otherwise carry the last case's folder into later tests of this process.
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace launch
