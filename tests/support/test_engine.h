#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core.h"
#include "support/temp_folder.h"

namespace testing_support {

// Keeps the lines that are logged while it lives.
class LogRecorder {
 public:
  LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  ~LogRecorder();

  // Whether any line contains `text`.
  bool Logged(std::string_view text) const;
  // How many lines contain it.
  int Count(std::string_view text) const;
  int Errors() const;

 private:
  struct Lines;
  std::unique_ptr<Lines> lines_;
};

// An engine for one test: seeded, in English, on a fixed date, with an empty data folder of its own.
class TestEngine : public LogRecorder {
 public:
  explicit TestEngine(uint64_t seed = 1);

  void Frames(int count = 1);
  // Runs the frames that cover so many seconds.
  void Wait(float seconds);
  // Runs frames until `done`, no faster than real time while work is outstanding. False after `limit`
  // seconds.
  [[nodiscard]] bool Until(const std::function<bool()>& done, float limit = 60);
  // Quits, and starts a new engine on the same data folder.
  void Restart();

 private:
  TempFolder folder_;
  uint64_t seed_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testing_support
