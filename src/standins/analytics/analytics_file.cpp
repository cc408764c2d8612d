/*
 * Appends analytics events to a file and tells listeners of each. The event methods only build a
 * name and pass it to Record, which does the writing. A callback given to Start waits for the next
 * BeginFrame and gets true.
 */
#include "standins/analytics/analytics_file.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/device/log.h"

namespace standins {

using namespace platform;

void AnalyticsFile::Start(const Tracked& owner, std::function<void(bool)> started) {
  started_.Once(owner, std::move(started));
}

void AnalyticsFile::DesignEvent(Text name, std::optional<int> value) { Record(name, value); }

void AnalyticsFile::AdEvent(AdAction action, AdType type, Text network, Text placement) {
  Record(fmt::format("Ad:{}:{}:{}:{}", static_cast<int>(action), static_cast<int>(type), network, placement),
         {});
}

void AnalyticsFile::ProgressionEvent(ProgressionStatus status, Text first, Text second, Text third,
                                     int score) {
  Record(fmt::format("Progression:{}:{}:{}:{}", static_cast<int>(status), first, second, third), score);
}

void AnalyticsFile::BusinessEvent(Text currency, int amount, Text item_type, Text item_id, Text cart_type) {
  Record(fmt::format("Business:{}:{}:{}:{}", currency, item_type, item_id, cart_type), amount);
}

void AnalyticsFile::Record(Text name, std::optional<int> value) {
  const DateTime now = Time::Calendar();
  nlohmann::ordered_json line{{"time", fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}", now.year, now.month,
                                                   now.day, now.hour, now.minute, now.second)},
                              {"event", name}};
  // Events without a value have no such key, while a score of 0 is written.
  if (value) line["value"] = *value;

  std::ofstream file(path_, std::ios::app);
  // Invalid UTF-8 is replaced, where dump would otherwise throw. The flush makes a failed write
  // show in the check below.
  file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  if (!file) {
    // Warns once per object; `recorded` is raised even when writing fails.
    if (!std::exchange(has_warned_, true)) LogWarning("Analytics events cannot be written to {}", path_);
  } else if (static_cast<size_t>(file.tellp()) >= kLargestFile) {
    // The line that reaches 262144 bytes still goes into the old file; the next event starts a new
    // one.
    std::rename(path_.c_str(), (path_ + ".old").c_str());
  }
  recorded.Raise(name);
}

}  // namespace standins
