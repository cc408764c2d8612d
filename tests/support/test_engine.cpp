/*
 * Runs an engine for a test frame by frame and keeps what is logged meanwhile. The listener
 * appends lines under a mutex and the queries read them under the same one, so lines may come from
 * other threads. As the recorder is the base class, it is set up before the engine and outlives
 * it, which keeps the lines from starting, restarting and quitting too. Waiting is counted in
 * frames, and real time matters only while work is outstanding.
 */
#include "support/test_engine.h"

#include <mutex>
#include <thread>

#include "platform/device/translations.h"
#include "platform/input/input.h"
#include "platform/scene/worker.h"

namespace testing_support {

using namespace platform;

struct LogRecorder::Lines {
  std::mutex mutex;
  std::string text;
  int errors_before = LoggedErrorCount();
};

LogRecorder::LogRecorder() : lines_(std::make_unique<Lines>()) {
  ListenToLog([lines = lines_.get()](LogLevel, std::string_view line) {
    const std::lock_guard lock(lines->mutex);
    lines->text.append(line).push_back('\n');
  });
}

// Must come before `lines_` goes, because the listener holds a bare pointer to it.
LogRecorder::~LogRecorder() { ListenToLog(nullptr); }

bool LogRecorder::Logged(std::string_view text) const {
  const std::lock_guard lock(lines_->mutex);
  return lines_->text.find(text) != std::string::npos;
}

int LogRecorder::Count(std::string_view text) const {
  const std::lock_guard lock(lines_->mutex);
  int count = 0;
  for (size_t start = 0, end; start < lines_->text.size(); start = end + 1) {
    end = lines_->text.find('\n', start);
    // Counts lines, not occurrences: a line that has the text twice adds 1.
    count += std::string_view(lines_->text).substr(start, end - start).find(text) != std::string_view::npos;
  }
  return count;
}

int LogRecorder::Errors() const { return LoggedErrorCount() - lines_->errors_before; }

TestEngine::TestEngine(uint64_t seed) : seed_(seed) { Restart(); }

void TestEngine::Restart() {
  // The old engine must be gone before the new one is built, or both would use the data folder at
  // once.
  engine_.reset();
  engine_ = std::make_unique<Engine>(EngineConfig{.seed = seed_,
                                                  .data_dir = folder_.Path(),
                                                  .calendar =
                                                      [] {
                                                        return DateTime{2026, 6, 15, 10};
                                                      },
                                                  .repeatable = true});
  Service<Input>();
  Service<Translations>().SetLanguage("en");
}

void TestEngine::Frames(int count) {
  while (count-- > 0) engine_->RunFrame();
}

void TestEngine::Wait(float seconds) { Frames(RoundToInt(seconds * kFramesPerSecond)); }

bool TestEngine::Until(const std::function<bool()>& done, float limit) {
  for (int frames = RoundToInt(limit * kFramesPerSecond); frames > 0 && !done(); --frames) {
    if (OutstandingWork::Any()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
    Frames();
  }
  return done();
}

}  // namespace testing_support
