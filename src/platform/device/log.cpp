/*
 * Turns text into one clean line and hands it to standard error and to an optional listener. Log
 * escapes the text through NextCharacter and Escaped, counts errors, then writes under a lock.
 * Logger, listener and count live in one shared Journal.
 */
#include "platform/device/log.h"

#include <atomic>
#include <mutex>
#include <utility>

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace platform {
namespace {

// The sink is the kind without its own locking, so `mutex` must be held to use `logger` or
// `listener`. `errors` is atomic and is read and raised without it.
struct Journal {
  Journal() { logger.set_pattern("%T.%e %l: %v"); }

  spdlog::logger logger{"app", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::mutex mutex;
  std::function<void(LogLevel, std::string_view)> listener;
  std::atomic<int> errors = 0;
};

Journal& TheJournal() {
  // Built on first use, so a line logged while other statics are being set up still finds it.
  static Journal journal;
  return journal;
}

// The length of the well-formed UTF-8 character at the start of `text`, and the character; 0 for a byte that
// begins none (a stray continuation, an overlong form, a surrogate, beyond U+10FFFF, or cut short).
std::pair<size_t, char32_t> NextCharacter(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(0) < 0x80) return {1, byte(0)};
  const size_t length = byte(0) >= 0xF8   ? 0
                        : byte(0) >= 0xF0 ? 4
                        : byte(0) >= 0xE0 ? 3
                        : byte(0) >= 0xC0 ? 2
                                          : 0;
  // The smallest character that needs each length, indexed by length. The bytes C0 80 decode to 0,
  // below 0x80, and so are refused as overlong.
  constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (length == 0 || text.size() < length) return {0, 0};
  // The shift leaves the lead byte's payload bits. For C3 A9 the length is 2 and the mask 0x1F,
  // giving 3; then 3 << 6 | 0x29 is 0xE9.
  char32_t character = byte(0) & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {0, 0};
    character = character << 6 | (byte(i) & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kLowest[length] || character > 0x10FFFF || surrogate) return {0, 0};
  return {length, character};
}

// The line as log.h promises it: valid UTF-8, with no control character but tab.
std::string Escaped(std::string_view line) {
  std::string escaped;
  escaped.reserve(line.size());
  while (!line.empty()) {
    const auto [length, character] = NextCharacter(line);
    const bool control = character < 0x20 ? character != '\t' : character >= 0x7F && character <= 0x9F;
    if (length == 0 || (control && length == 1)) {
      escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(line[0]));
    } else if (control) {
      escaped += fmt::format("\\u{:04x}", static_cast<uint32_t>(character));
    } else {
      escaped.append(line.substr(0, length));
    }
    // A bad byte is skipped alone, so a good character right after it is kept.
    line.remove_prefix(length == 0 ? 1 : length);
  }
  return escaped;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  // Indexed by LogLevel, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  const std::string line = Escaped(text);
  Journal& journal = TheJournal();
  if (level == LogLevel::kError) ++journal.errors;
  const std::lock_guard lock(journal.mutex);
  // Passed as a plain view, the line is not read as a format string, and braces in it print as
  // they are.
  journal.logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
  // The lock is still held here, so a listener must not log or call ListenToLog: the mutex cannot
  // be taken twice by one thread.
  if (journal.listener) journal.listener(level, line);
}

int LoggedErrorCount() { return TheJournal().errors; }

void ListenToLog(std::function<void(LogLevel, std::string_view)> listener) {
  const std::lock_guard lock(TheJournal().mutex);
  TheJournal().listener = std::move(listener);
}

}  // namespace platform
