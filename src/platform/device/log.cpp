#include "platform/device/log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace platform {
namespace {

struct Journal {
  Journal() { logger.set_pattern("%T.%e %l: %v"); }

  spdlog::logger logger{"app", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::mutex mutex;
  std::function<void(LogLevel, std::string_view)> listener;
  std::atomic<int> errors = 0;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  Journal& journal = TheJournal();
  if (level == LogLevel::kError) ++journal.errors;
  const std::lock_guard lock(journal.mutex);
  journal.logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
  if (journal.listener) journal.listener(level, line);
}

int LoggedErrorCount() { return TheJournal().errors; }

void ListenToLog(std::function<void(LogLevel, std::string_view)> listener) {
  const std::lock_guard lock(TheJournal().mutex);
  TheJournal().listener = std::move(listener);
}

}  // namespace platform
