#include "storage/encoding/decimal.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "storage/encoding/number_text.h"

namespace quorvex {
namespace {

constexpr std::size_t kMaxDigits = 29;

// The digits without the last `drop` of them, rounded half to even; none when that exceeds 96 bits.
std::optional<Decimal::Mantissa> RoundDigits(std::string_view digits, std::size_t drop) {
  if (drop > digits.size()) return 0;
  const std::size_t kept = digits.size() - drop;
  if (kept > kMaxDigits) return std::nullopt;

  Decimal::Mantissa value = 0;
  for (const char digit : digits.substr(0, kept)) value = value * 10 + static_cast<unsigned>(digit - '0');
  if (drop > 0 && digits[kept] >= '5') {
    const bool tie = digits[kept] == '5' && digits.find_first_not_of('0', kept + 1) == std::string_view::npos;
    if (!tie || value % 2 == 1) ++value;
  }
  if (value > Decimal::kMaxMantissa) return std::nullopt;
  return value;
}

}  // namespace

Decimal Decimal::Parse(std::string_view text) {
  std::string_view body = text;
  const bool negative = body.starts_with('-');
  if (negative || body.starts_with('+')) body.remove_prefix(1);

  std::int64_t scale = 0;
  if (const auto mark = body.find_first_of("eE"); mark != std::string_view::npos) {
    scale = -ParseNumber<std::int16_t>(body.substr(mark + 1));
    body = body.substr(0, mark);
  }
  std::string digits(body);
  if (const auto point = digits.find('.'); point != std::string::npos) {
    digits.erase(point, 1);
    scale += static_cast<std::int64_t>(digits.size() - point);
  }
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
    ThrowBadFormat("decimal", text);
  }
  if (scale < 0) digits.append(static_cast<std::size_t>(-scale), '0');
  scale = std::max<std::int64_t>(scale, 0);
  digits.erase(0, digits.find_first_not_of('0'));

  for (auto kept = std::min<std::int64_t>(scale, kMaxScale); kept >= 0; --kept) {
    if (const auto mantissa = RoundDigits(digits, static_cast<std::size_t>(scale - kept))) {
      return {*mantissa, static_cast<int>(kept), negative};
    }
  }
  throw std::overflow_error(std::string(text) + " is too large for a decimal.");
}

void Decimal::Validate() const {
  if (mantissa > kMaxMantissa || scale < 0 || scale > kMaxScale) {
    throw std::invalid_argument("A decimal has at most 96 bits and a scale of 0 to 28.");
  }
}

std::string Decimal::ToString() const {
  std::string text;
  Mantissa rest = mantissa;
  for (int place = 0; rest != 0 || place <= scale; ++place, rest /= 10) {
    if (place == scale && place > 0) text += '.';
    text += static_cast<char>('0' + static_cast<int>(rest % 10));
  }
  if (negative && mantissa != 0) text += '-';
  std::ranges::reverse(text);
  return text;
}

double Decimal::ToDouble() const { return ParseNumber<double>(ToString()); }

}  // namespace quorvex
