#pragma once

// The log goes to standard error. Any thread may write to it. A line is kept valid UTF-8 and one line: a byte
// that is not UTF-8 shows as \xNN, and a control character other than tab as \xNN or \uNNNN.

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace platform {

enum class LogLevel { kInfo, kWarning, kError };

void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, const Args&... args) {
  Log(LogLevel::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, const Args&... args) {
  Log(LogLevel::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, const Args&... args) {
  Log(LogLevel::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Errors logged since the process began.
int LoggedErrorCount();

// Shows every line to `listener` too, one call at a time. An empty function ends that.
void ListenToLog(std::function<void(LogLevel, std::string_view)> listener);

}  // namespace platform
