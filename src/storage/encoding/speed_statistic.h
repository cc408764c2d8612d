#pragma once

// Named stopwatches for timing measurements. Any thread may call the functions.

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace quorvex::SpeedStatistic {

// Report lines go to standard output when set, else to standard error.
inline std::atomic<bool> ToConsole = false;

class Counter {
 public:
  explicit Counter(std::string counterName) : name_(std::move(counterName)) {}

  // Counts a run; a running stopwatch keeps running.
  void Start();
  void Stop();
  void Clear();

  std::int64_t ElapsedMs() const;
  // In ticks of the steady clock.
  std::int64_t ElapsedTicks() const { return Elapsed().count(); }
  std::uint64_t QuantityRuns() const { return runs_; }
  void PrintOut() const;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration Elapsed() const;

  std::string name_;
  std::uint64_t runs_ = 0;
  Clock::duration accumulated_{};
  std::optional<Clock::time_point> running_since_;
};

void StartCounter(const std::string& counterName);
void StopCounter(const std::string& counterName);
// A copy of the counter as it stands.
std::optional<Counter> GetCounter(const std::string& counterName);
void ClearAll();

void PrintOut(bool withResetingStatistic = false);
void PrintOut(const std::string& counterName, bool withClearingCounter = false);
// Without this, a literal name would be taken for the flag.
inline void PrintOut(const char* counterName) { PrintOut(std::string(counterName)); }

}  // namespace quorvex::SpeedStatistic
