#include "storage/encoding/speed_statistic.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace quorvex::SpeedStatistic {
namespace {

std::mutex counters_mutex;

std::map<std::string, Counter>& Counters() {
  static std::map<std::string, Counter> counters;
  return counters;
}

void WithCounter(const std::string& name, const auto& action) {
  const std::lock_guard guard(counters_mutex);
  if (const auto found = Counters().find(name); found != Counters().end()) action(found->second);
}

}  // namespace

void Counter::Start() {
  ++runs_;
  if (!running_since_) running_since_ = Clock::now();
}

void Counter::Stop() {
  accumulated_ = Elapsed();
  running_since_.reset();
}

void Counter::Clear() { *this = Counter(name_); }

Counter::Clock::duration Counter::Elapsed() const {
  return running_since_ ? accumulated_ + (Clock::now() - *running_since_) : accumulated_;
}

std::int64_t Counter::ElapsedMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

void Counter::PrintOut() const {
  const std::string line = name_ + ": " + std::to_string(runs_) + "; Time: " + std::to_string(ElapsedMs()) +
                           " ms; " + std::to_string(ElapsedTicks()) + " ticks \n";
  std::fputs(line.c_str(), ToConsole ? stdout : stderr);
}

void StartCounter(const std::string& counterName) {
  const std::lock_guard guard(counters_mutex);
  Counters().try_emplace(counterName, counterName).first->second.Start();
}

void StopCounter(const std::string& counterName) {
  WithCounter(counterName, [](Counter& counter) { counter.Stop(); });
}

std::optional<Counter> GetCounter(const std::string& counterName) {
  std::optional<Counter> copy;
  WithCounter(counterName, [&](const Counter& counter) { copy = counter; });
  return copy;
}

void ClearAll() {
  const std::lock_guard guard(counters_mutex);
  Counters().clear();
}

void PrintOut(bool withResetingStatistic) {
  const std::lock_guard guard(counters_mutex);
  for (const auto& [name, counter] : Counters()) counter.PrintOut();
  if (withResetingStatistic) Counters().clear();
}

void PrintOut(const std::string& counterName, bool withClearingCounter) {
  WithCounter(counterName, [&](Counter& counter) {
    counter.PrintOut();
    if (withClearingCounter) counter.Clear();
  });
}

}  // namespace quorvex::SpeedStatistic
