#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvex {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

enum class DateTimeKind { Unspecified, Utc, Local };

// A moment as 100-nanosecond ticks since 0001-01-01. The kind is never stored and never compared.
struct DateTime {
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // The end of the year 9999.

  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime UtcNow();
  // These raise std::out_of_range outside the years 1 to 9999.
  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               DateTimeKind kind = DateTimeKind::Unspecified);
  // ISO 8601: "Z" gives UTC, an offset gives local time. Raises std::invalid_argument.
  static DateTime Parse(std::string_view text);

  // Any kind but Utc counts as local time.
  DateTime ToUniversalTime() const;
  // yyyy-MM-ddTHH:mm:ss.fffffff, then "Z" or the offset as the kind asks.
  std::string ToString() const;

  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

struct TimeSpan {
  std::int64_t ticks = 0;

  // Both use [-][d.]hh:mm:ss[.fffffff]; other text raises std::invalid_argument.
  static TimeSpan Parse(std::string_view text);
  std::string ToString() const;

  auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace quorvex
