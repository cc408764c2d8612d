/*
 * Converts dates and time spans between ticks, calendar fields, the system clock and text. Both
 * parsers read through a FieldScanner, which consumes the text from the left and throws at the
 * first field that does not fit, so the order of the calls is the grammar. Calendar work is done
 * by chrono in whole days, shifted between its 1970 epoch and the year 1. Local offsets come from
 * the system's time zone, looked up by a UTC moment.
 */
#include "storage/encoding/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "storage/encoding/number_text.h"

namespace quorvex {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
// 719,162 days, added to chrono's day count to get days since 0001-01-01, and subtracted to go
// back.
constexpr std::int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / kTicksPerDay;
constexpr std::size_t kFractionDigits = 7;

// The offset east of UTC, cut to whole minutes so that it can be written as hh:mm without loss. It
// is 0 when the system cannot convert the moment.
std::int64_t LocalOffsetAtUtc(std::int64_t utc_ticks) {
  const std::time_t seconds = (utc_ticks - DateTime::kUnixEpochTicks) / kTicksPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? local.tm_gmtoff / 60 * kTicksPerMinute : 0;
}

// The offset depends on the moment, which depends on the offset: a second look settles it.
std::int64_t LocalOffsetAtLocal(std::int64_t local_ticks) {
  // In a +02:00 zone, local 12:00 is first looked up as 12:00 UTC, then as 10:00 UTC; the answers
  // can differ close to a clock change.
  return LocalOffsetAtUtc(local_ticks - LocalOffsetAtUtc(local_ticks));
}

// Numbers wider than `width` are kept whole; the min keeps the unsigned subtraction from wrapping.
std::string Padded(std::int64_t number, std::size_t width) {
  const std::string digits = std::to_string(number);
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string HoursAndMinutes(std::int64_t ticks) {
  return Padded(ticks / kTicksPerHour, 2) + ':' + Padded(ticks / kTicksPerMinute % 60, 2);
}

std::string ClockText(std::int64_t ticks_of_day) {
  return HoursAndMinutes(ticks_of_day) + ':' + Padded(ticks_of_day / kTicksPerSecond % 60, 2);
}

// One tick is the seventh decimal of a second, so 1,500,000 ticks give ".1500000".
std::string FractionText(std::int64_t ticks) {
  return '.' + Padded(ticks % kTicksPerSecond, kFractionDigits);
}

// Reads the fields of a date or a span from left to right.
class FieldScanner {
 public:
  FieldScanner(std::string_view kind, std::string_view text) : kind_(kind), text_(text), rest_(text) {}

  void Require(bool condition) const {
    if (!condition) ThrowBadFormat(kind_, text_);
  }
  bool AtEnd() const { return rest_.empty(); }

  // A mark that does not match consumes nothing, so callers can try optional marks one after
  // another.
  bool Take(char mark) {
    if (!rest_.starts_with(mark)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  int Number(int largest) {
    // Nine digits stay below 2^31, so the length check comes before parsing and the number fits an
    // int.
    constexpr std::size_t kDigitsOfInt = 9;
    const std::string_view digits = Digits();
    Require(digits.size() <= kDigitsOfInt);
    const int number = ParseNumber<int>(digits);
    Require(number <= largest);
    return number;
  }

  int NumberAfter(char mark, int largest) {
    Require(Take(mark));
    return Number(largest);
  }

  // ":mm[:ss[.fffffff]]" as ticks.
  std::int64_t PastTheHour() {
    std::int64_t ticks = NumberAfter(':', 59) * kTicksPerMinute;
    if (!Take(':')) return ticks;
    ticks += Number(59) * kTicksPerSecond;
    if (!Take('.')) return ticks;
    std::string fraction(Digits());
    // Pads or cuts to whole ticks: "5" becomes 5,000,000, half a second, and digits after the
    // seventh are dropped without rounding.
    fraction.resize(kFractionDigits, '0');
    return ticks + ParseNumber<int>(fraction);
  }

  // Hours stop at 23, so the result is always shorter than a day. Parse also reads zone offsets
  // with it.
  std::int64_t Clock() {
    const std::int64_t hours = Number(23);
    return hours * kTicksPerHour + PastTheHour();
  }

 private:
  std::string_view Digits() {
    const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789"));
    Require(!digits.empty());
    rest_.remove_prefix(digits.size());
    return digits;
  }

  std::string_view kind_;
  std::string_view text_;
  std::string_view rest_;
};

bool IsCalendarDay(int year, int month, int day) {
  // The range check comes first because chrono's narrow fields do not hold arbitrary ints
  // reliably; ok() then refuses days such as 30 February.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  return (chrono::year(year) / month / day).ok();
}

[[noreturn]] void ThrowOutOfRange() { throw std::out_of_range("Not a date of the years 1 to 9999."); }

}  // namespace

DateTime DateTime::UtcNow() {
  using Ticks = chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto since_epoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
  return {kUnixEpochTicks + since_epoch.count(), DateTimeKind::Utc};
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
  return {ticks, kind};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  // Within this limit neither the product nor the sum below can overflow; FromTicks then makes the
  // exact check.
  constexpr std::int64_t kLimit = kMaxTicks / kTicksPerMillisecond;
  if (milliseconds < -kLimit || milliseconds > kLimit) ThrowOutOfRange();
  return FromTicks(kUnixEpochTicks + milliseconds * kTicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                DateTimeKind kind) {
  if (!IsCalendarDay(year, month, day)) ThrowOutOfRange();
  const std::int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
  const std::int64_t clock = hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond;
  return FromTicks((kUnixEpochDay + days) * kTicksPerDay + clock, kind);
}

DateTime DateTime::Parse(std::string_view text) {
  FieldScanner scanner("date", text);
  const int year = scanner.Number(9999);
  const int month = scanner.NumberAfter('-', 12);
  const int day = scanner.NumberAfter('-', 31);
  scanner.Require(IsCalendarDay(year, month, day));

  DateTime date = FromCalendar(year, month, day);
  if (scanner.Take('T')) date.ticks += scanner.Clock();
  if (scanner.Take('Z')) {
    date.kind = DateTimeKind::Utc;
  } else if (const int sign = scanner.Take('+') ? 1 : scanner.Take('-') ? -1 : 0) {
    // Subtracting the written offset gives UTC, and this machine's offset is then added:
    // 12:00+02:00 is 10:00 UTC, stored as 11:00 on a +01:00 machine. The clamp holds moments that
    // the shift pushes past either end of the range.
    const std::int64_t utc = date.ticks - sign * scanner.Clock();
    date = {std::clamp<std::int64_t>(utc + LocalOffsetAtUtc(utc), 0, kMaxTicks), DateTimeKind::Local};
  }
  // Text left over after the zone makes the whole date invalid.
  scanner.Require(scanner.AtEnd());
  return date;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  return {std::clamp<std::int64_t>(ticks - LocalOffsetAtLocal(ticks), 0, kMaxTicks), DateTimeKind::Utc};
}

std::string DateTime::ToString() const {
  const chrono::year_month_day date{chrono::sys_days(chrono::days(ticks / kTicksPerDay - kUnixEpochDay))};
  std::string text = Padded(static_cast<int>(date.year()), 4) + '-' +
                     Padded(static_cast<unsigned>(date.month()), 2) + '-' +
                     Padded(static_cast<unsigned>(date.day()), 2) + 'T' + ClockText(ticks % kTicksPerDay) +
                     FractionText(ticks);
  if (kind == DateTimeKind::Utc) text += 'Z';
  // An unspecified kind gets no suffix, and Parse reads such text back as unspecified.
  if (kind == DateTimeKind::Local) {
    const std::int64_t offset = LocalOffsetAtLocal(ticks);
    text += (offset < 0 ? '-' : '+') + HoursAndMinutes(std::abs(offset));
  }
  return text;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  constexpr std::uint64_t kLongest = std::numeric_limits<std::int64_t>::max();
  FieldScanner scanner("time span", text);
  const bool negative = scanner.Take('-');
  // The next mark decides whether this number is days or hours, so the limit is the larger one,
  // 10,675,199 days, whose ticks still fit 64 signed bits.
  const int first = scanner.Number(kLongest / kTicksPerDay);

  std::uint64_t length = 0;
  if (scanner.Take('.')) {
    // The longest day count plus a clock can pass the signed maximum, so the sum is unsigned and
    // checked afterwards.
    length = static_cast<std::uint64_t>(first * kTicksPerDay) + static_cast<std::uint64_t>(scanner.Clock());
  } else {
    scanner.Require(first < 24);
    length = static_cast<std::uint64_t>(first * kTicksPerHour + scanner.PastTheHour());
  }
  // The negative range is one tick longer than the positive one, hence the added bool.
  scanner.Require(scanner.AtEnd() && length <= kLongest + negative);
  // Negating while unsigned also works for 2^63, which becomes the smallest signed value.
  return {static_cast<std::int64_t>(negative ? 0 - length : length)};
}

std::string TimeSpan::ToString() const {
  // Dividing before taking the absolute value matters, since the smallest tick count has no
  // positive counterpart.
  const std::int64_t days = std::abs(ticks / kTicksPerDay);
  const std::int64_t rest = std::abs(ticks % kTicksPerDay);
  std::string text = ticks < 0 ? "-" : "";
  // Days appear only when there are some: 25 hours give "1.01:00:00", and minus 90 minutes
  // "-01:30:00".
  if (days != 0) text += std::to_string(days) + '.';
  text += ClockText(rest);
  if (rest % kTicksPerSecond != 0) text += FractionText(rest);
  return text;
}

}  // namespace quorvex
