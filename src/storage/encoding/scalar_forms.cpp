/*
 * Turns bool, character, date, floating-point and decimal values into fixed-width bytes and back.
 * CompiledForm's Write and Read choose a WriteForm or ReadForm overload by type, and Read checks
 * the width first. Floating-point values pass through decimal text, and decimals through a
 * mantissa stretched to 28 digits. Both invert the bits of negatives, so that a plain byte
 * comparison puts these first and in the right order.
 */
#include "storage/encoding/scalar_forms.h"

#include <cmath>
#include <limits>

#include "storage/encoding/number_text.h"

namespace quorvex::BytesProcessing {
namespace {

// A biased decimal exponent, then the significant digits as one integer; both inverted for negatives.
template <std::floating_point T>
struct FloatLayout {
  static constexpr bool kSingle = std::same_as<T, float>;
  static constexpr int kDigits = kSingle ? SDIG_FLOAT : SDIG_DOUBLE;
  static constexpr std::size_t kExponentBytes = kSingle ? 1 : 2;
  static constexpr std::size_t kDigitBytes = Form<T>::kWidth - kExponentBytes;
  // The top bit marks values that are not negative. Float exponents from -45 to 38 become 128 to
  // 211 for those, and 83 down to 0 for negatives, so the two ranges never meet.
  static constexpr int kPositiveBit = 1 << (8 * kExponentBytes - 1);
  static constexpr int kPositiveBias = kPositiveBit + (kSingle ? ENEG_FLOAT : ENEG_DOUBLE);
  static constexpr int kNegativeBias = kSingle ? EPOS_FLOAT : EPOS_DOUBLE;
  static constexpr std::uint64_t kDigitMask = (std::uint64_t{1} << (8 * kDigitBytes)) - 1;
};

// 1.5f prints as 1.500000e+00, which gives the digits 1500000 and exponent 0, stored as AD 16 E3
// 60. For -1.5f the bytes are 26 E9 1C 9F.
template <std::floating_point T>
void WriteForm(T value, std::uint8_t* out) {
  using Layout = FloatLayout<T>;
  if (!std::isfinite(value)) throw std::invalid_argument("NaN and the infinities cannot be stored.");

  std::array<char, 32> text{};
  // The precision counts only the digits after the point, hence one less than kDigits.
  const char* end = std::to_chars(text.data(), text.data() + text.size(), std::abs(value),
                                  std::chars_format::scientific, Layout::kDigits - 1)
                        .ptr;
  text[1] = text[0];  // "d.ddd" becomes "dddd", one place to the right.
  const auto digits = ParseNumber<std::uint64_t>({&text[1], Layout::kDigits});
  // Starts just after the "e", at the exponent's sign. ParseNumber accepts a plus there, which
  // std::from_chars alone would refuse.
  const int exponent = ParseNumber<int>({&text[Layout::kDigits + 2], end});

  // Negative zero is not below zero, so it is stored as plain zero and loses its sign.
  const bool negative = value < 0;
  const int biased = negative ? Layout::kNegativeBias - exponent : Layout::kPositiveBias + exponent;
  StoreBigEndian(out, static_cast<std::uint64_t>(biased), Layout::kExponentBytes);
  StoreBigEndian(out + Layout::kExponentBytes, negative ? ~digits : digits, Layout::kDigitBytes);
}

template <std::floating_point T>
void ReadForm(const std::uint8_t* in, T& value) {
  using Layout = FloatLayout<T>;
  const auto biased = static_cast<int>(LoadBigEndian(in, Layout::kExponentBytes));
  const bool negative = biased < Layout::kPositiveBit;
  const int exponent = negative ? Layout::kNegativeBias - biased : biased - Layout::kPositiveBias;
  const std::uint64_t stored = LoadBigEndian(in + Layout::kExponentBytes, Layout::kDigitBytes);

  std::string text = std::to_string(negative ? Layout::kDigitMask - stored : stored);
  // The digits are read as a whole number, so the exponent drops by their count less one: 1500000
  // with exponent 0 becomes 1500000e-6.
  text += 'e' + std::to_string(exponent - static_cast<int>(text.size()) + 1);
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
    // Rounded to 16 digits, the largest doubles lie just beyond the largest double.
    value = exponent > 0 ? std::numeric_limits<T>::max() : 0;
  }
  if (negative) value = -value;
}

constexpr int kNormalDigits = 28;
constexpr int kExponentBias = 29;
constexpr unsigned kFiveBits = 0x1F;
constexpr unsigned kSixBits = 0x3F;

Decimal::Mantissa PowerOfTen(int exponent) {
  Decimal::Mantissa power = 1;
  for (; exponent > 0; --exponent) power *= 10;
  return power;
}

// 12.5 has mantissa 125 and scale 1, so three digits: the head is DF, the mantissa becomes 125
// times 10^25, and the tail is 00 23. For -12.5 the head is 20 and the tail F8 23.
void WriteForm(const Decimal& value, std::uint8_t* out) {
  value.Validate();
  const bool negative = value.negative && value.mantissa != 0;
  // The floating-point count is part of the format: it gives 999999999999999 sixteen digits.
  const int digits =
      value.mantissa == 0 ? 0 : static_cast<int>(std::log10(static_cast<double>(value.mantissa))) + 1;
  const bool has_extra_digit = digits > kNormalDigits;
  // Stretching to a common length lets mantissas under the same head compare as plain integers. A
  // 29th digit does not go into the twelve bytes but into the tail.
  Decimal::Mantissa normal =
      has_extra_digit ? value.mantissa / 10 : value.mantissa * PowerOfTen(kNormalDigits - digits);
  unsigned extra_digit = has_extra_digit ? static_cast<unsigned>(value.mantissa % 10) : 0;

  // The top bit is set here and cleared by the inversion below, which is how ReadForm knows the
  // sign. The low six bits hold the position of the decimal point, so larger magnitudes get larger
  // heads.
  unsigned head = (value.scale < digits ? 0xC0 : 0x80) | ((digits - value.scale + kExponentBias) & kSixBits);
  if (negative) {
    head = ~head;
    normal = ~normal;
    extra_digit ^= kFiveBits;
  }
  out[0] = static_cast<std::uint8_t>(head);
  StoreBigEndian(out + 1, static_cast<std::uint64_t>(normal >> 64), 4);
  StoreBigEndian(out + 5, static_cast<std::uint64_t>(normal), 8);
  // Scale and digit count are kept as they are, even for negatives. 1.0 and 1.00 differ only in
  // these bits, so equal numbers can have unequal bytes.
  StoreBigEndian(out + 13, extra_digit << 11 | static_cast<unsigned>(value.scale << 5 | digits), 2);
}

void ReadForm(const std::uint8_t* in, Decimal& value) {
  // The head serves the sort order; reading needs only its sign, because the scale and digit count
  // come from the tail.
  value.negative = in[0] < 0x80;
  Decimal::Mantissa normal = Decimal::Mantissa{LoadBigEndian(in + 1, 4)} << 64 | LoadBigEndian(in + 5, 8);
  const auto tail = static_cast<unsigned>(LoadBigEndian(in + 13, 2));
  unsigned extra_digit = tail >> 11;
  if (value.negative) {
    normal ^= Decimal::kMaxMantissa;
    extra_digit ^= kFiveBits;
  }
  const auto digits = static_cast<int>(tail & kFiveBits);
  value.scale = static_cast<int>(tail >> 5 & kFiveBits);
  // Undoes the stretch with the stored count, so a count that was one too high still gives back
  // the same mantissa.
  value.mantissa =
      digits > kNormalDigits ? normal * 10 + extra_digit : normal / PowerOfTen(kNormalDigits - digits);
  value.Validate();
}

// Sorts an absent bool after false and true, while the flagged optional forms put absent first.
constexpr std::uint8_t kAbsentBool = 2;

void WriteForm(bool value, std::uint8_t* out) { *out = value; }
void ReadForm(const std::uint8_t* in, bool& value) { value = *in == 1; }

void WriteForm(std::optional<bool> value, std::uint8_t* out) { *out = value ? *value : kAbsentBool; }
void ReadForm(const std::uint8_t* in, std::optional<bool>& value) {
  // An absent value stays empty, as Read created it. Bytes other than 1 and 2 read as false.
  if (*in != kAbsentBool) value = *in == 1;
}

void WriteForm(char16_t value, std::uint8_t* out) { StoreLittleEndian(out, value, 2); }
void ReadForm(const std::uint8_t* in, char16_t& value) {
  value = static_cast<char16_t>(LoadLittleEndian(in, 2));
}

void WriteForm(DateTime value, std::uint8_t* out) {
  StoreBigEndian(out, static_cast<std::uint64_t>(DateTime::FromTicks(value.ticks).ticks), 8);
}
void ReadForm(const std::uint8_t* in, DateTime& value) {
  value = DateTime::FromTicks(static_cast<std::int64_t>(LoadBigEndian(in, 8)));
}

}  // namespace

// The WriteForm and ReadForm overloads must stay above these two bodies: for built-in types such
// as bool and float, the compiler considers only those declared before the template.
template <class T, std::size_t Width>
void CompiledForm<T, Width>::Write(T value, std::uint8_t* out) {
  WriteForm(value, out);
}

template <class T, std::size_t Width>
T CompiledForm<T, Width>::Read(ByteSpan bytes) {
  T value{};
  // Of the types instantiated below, only std::optional<bool> can leave here; the others go on to
  // the width check.
  if (Optional<T> && bytes.size() != Width) return value;
  RequireWidth(bytes, Width);
  ReadForm(bytes.data(), value);
  return value;
}

// The bodies are visible only in this file, so each CompiledForm base in the header needs its line
// here, with the same width, or its users fail to link.
template struct CompiledForm<bool, 1>;
template struct CompiledForm<std::optional<bool>, 1>;
template struct CompiledForm<char16_t, 2>;
template struct CompiledForm<DateTime, 8>;
template struct CompiledForm<float, BCNT_FLOAT>;
template struct CompiledForm<double, BCNT_DOUBLE>;
template struct CompiledForm<Decimal, BCNT_DECIMAL>;

}  // namespace quorvex::BytesProcessing
