#pragma once

#include <string>
#include <string_view>

namespace quorvex {

// A decimal number: mantissa / 10^scale. It is stored, parsed and printed; it has no arithmetic.
struct Decimal {
  __extension__ using Mantissa = unsigned __int128;
  static constexpr Mantissa kMaxMantissa = (Mantissa{1} << 96) - 1;
  static constexpr int kMaxScale = 28;

  Mantissa mantissa = 0;
  int scale = 0;
  bool negative = false;

  // Takes a sign, a point and an exponent, and rounds surplus fraction digits half to even.
  // Raises std::invalid_argument for other text and std::overflow_error beyond 96 bits.
  static Decimal Parse(std::string_view text);

  // Raises std::invalid_argument when the mantissa or the scale is out of range.
  void Validate() const;
  // Plain form with the scale kept: 1.50 stays "1.50".
  std::string ToString() const;
  double ToDouble() const;

  // Compares the spelling, as keys do: 1 and 1.0 differ.
  bool operator==(const Decimal&) const = default;
};

}  // namespace quorvex
