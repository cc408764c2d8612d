/*
 * Maps each scalar type to a fixed number of bytes and gives the conversions their public names.
 * Form<T> holds the width and the raw reading and writing; ToForm and FromForm wrap it with a
 * buffer of the right size, and the named functions at the end forward to these. Integers and
 * flagged optionals are handled in the header, the other types through CompiledForm. Little-endian
 * variants are made by reversing the finished form. Data must be read with the counterpart of its
 * writer, since the bytes carry no mark of their type.
 */
#pragma once

// The fixed-width byte form of every scalar type. Byte order follows value order, except that zero sorts
// after the small positive numbers in the float, double and decimal forms, and characters are
// little-endian. Floats keep 7 significant digits and doubles 16.

#include "storage/encoding/date_time.h"
#include "storage/encoding/decimal.h"
#include "storage/encoding/endian.h"
#include "storage/encoding/traits.h"

namespace quorvex::BytesProcessing {

// One exponent byte and three for the digits, enough because 9999999 is below 2^24.
inline constexpr int BCNT_FLOAT = 4;
// Two exponent bytes and seven for the digits, enough because sixteen digits stay below 2^56.
inline constexpr int BCNT_DOUBLE = 9;
// One head byte, twelve for the mantissa, and two for the 29th digit, the scale and the digit
// count.
inline constexpr int BCNT_DECIMAL = 15;
inline constexpr int SDIG_FLOAT = 7;
inline constexpr int SDIG_DOUBLE = 16;
// These four are the sizes of the extreme decimal exponents, from the smallest subnormal to the
// largest finite value. They set the exponent biases, so a change here would make stored numbers
// read back wrongly.
inline constexpr int ENEG_FLOAT = 45;
inline constexpr int EPOS_FLOAT = 38;
inline constexpr int ENEG_DOUBLE = 324;
inline constexpr int EPOS_DOUBLE = 308;

template <class T>
concept Scalar = FixedInteger<T> || OneOf<T, bool, char16_t, float, double, Decimal, DateTime>;

// This includes std::optional<bool>, although its form has no flag byte.
template <class T>
concept OptionalScalar = Optional<T> && Scalar<typename T::value_type>;

// Form<T> has the width, Write(value, out) into that much room, and Read(bytes). A plain reader takes the
// first kWidth bytes and raises std::out_of_range when there are fewer.
template <class T>
struct Form;

template <FixedInteger T>
struct Form<T> {
  static constexpr std::size_t kWidth = sizeof(T);
  // Writes sizeof(T) bytes without any check of the room at out; the caller provides it.
  static void Write(T value, std::uint8_t* out) { std::ranges::copy(EncodeOrdered(value), out); }
  static T Read(ByteSpan bytes) { return DecodeOrdered<T>(bytes); }
};

// The base for forms whose bodies are compiled once, in scalar_forms.cpp. Adding a type takes a
// Form specialization below and an instantiation there.
template <class T, std::size_t Width>
struct CompiledForm {
  static constexpr std::size_t kWidth = Width;
  // NaN and the infinities have no form and raise std::invalid_argument.
  static void Write(T value, std::uint8_t* out);
  static T Read(ByteSpan bytes);
};

// clang-format off
template <> struct Form<bool> : CompiledForm<bool, 1> {};
template <> struct Form<char16_t> : CompiledForm<char16_t, 2> {};
template <> struct Form<DateTime> : CompiledForm<DateTime, 8> {};
template <> struct Form<float> : CompiledForm<float, BCNT_FLOAT> {};
template <> struct Form<double> : CompiledForm<double, BCNT_DOUBLE> {};
template <> struct Form<Decimal> : CompiledForm<Decimal, BCNT_DECIMAL> {};
// As a full specialization this wins over the flagged form below, so an optional bool stays at one
// byte, with 2 for absent.
template <> struct Form<std::optional<bool>> : CompiledForm<std::optional<bool>, 1> {};
// clang-format on

// A flag byte, then the plain form; all zero when absent. Any other length reads as absent.
template <Scalar T>
struct Form<std::optional<T>> {
  static constexpr std::size_t kWidth = 1 + Form<T>::kWidth;
  static void Write(const std::optional<T>& value, std::uint8_t* out) {
    // Clears the old contents first, so that all absent values of a type have equal bytes.
    std::fill_n(out, kWidth, 0);
    // The flag puts absent before every present value. An int32 of 1 becomes 01 80 00 00 01, and
    // an absent one five zero bytes.
    out[0] = value.has_value();
    if (value) Form<T>::Write(*value, out + 1);
  }
  static std::optional<T> Read(ByteSpan bytes) {
    // A nonzero flag counts as present, though Write stores only 1.
    if (bytes.size() != kWidth || bytes[0] == 0) return std::nullopt;
    return Form<T>::Read(bytes.subspan(1));
  }
};

template <class T>
Bytes ToForm(const T& value) {
  Bytes form(Form<T>::kWidth);
  Form<T>::Write(value, form.data());
  return form;
}

template <Scalar T>
T FromForm(ByteSpan bytes) {
  return Form<T>::Read(bytes);
}

template <Scalar T>
std::optional<T> FromOptionalForm(NullableByteSpan bytes) {
  // A null span becomes an empty one, whose length matches no form, so null also reads as absent.
  return Form<std::optional<T>>::Read(bytes.value_or(ByteSpan{}));
}

// The little-endian twins of the integer forms: the same fields turned round, a flag byte still first.
template <class T>
Bytes ToLittleEndianForm(const T& value) {
  Bytes form = ToForm(value);
  // Optional<T> counts as 0 or 1 here and so steps over the flag. An int32 of 1 turns from 80 00
  // 00 01 into 01 00 00 80, and the optional one from 01 80 00 00 01 into 01 01 00 00 80.
  std::reverse(form.begin() + Optional<T>, form.end());
  return form;
}

template <FixedInteger T>
T FromLittleEndianForm(ByteSpan bytes) {
  RequireWidth(bytes, sizeof(T));
  // The loaded number still has the sign bit flipped for sorting, and the xor turns it back: 01 00
  // 00 80 loads as 0x80000001 and gives 1.
  return static_cast<T>(LoadLittleEndian(bytes.data(), sizeof(T)) ^ kSignFlip<T>);
}

template <FixedInteger T>
std::optional<T> FromOptionalLittleEndianForm(NullableByteSpan bytes) {
  // Only the length and flag test matters; the value decoded here has the wrong byte order and is
  // dropped. Passing it also proves that bytes is not null, which the next line relies on.
  if (!FromOptionalForm<T>(bytes)) return std::nullopt;
  return FromLittleEndianForm<T>(bytes->subspan(1));
}

// The forms by name. A writer takes the types whose form has the width in its name.
template <class T, std::size_t Width>
concept OfWidth = Form<T>::kWidth == Width;

// clang-format off
Bytes To_1_byte_array(const OfWidth<1> auto& value) { return ToForm(value); }
// Two bytes fit the 16-bit integers, char16_t and an optional one-byte integer.
Bytes To_2_byte_array(const OfWidth<2> auto& value) { return ToForm(value); }
Bytes To_3_byte_array(const OfWidth<3> auto& value) { return ToForm(value); }
Bytes To_2_bytes_array_BigEndian(const OfWidth<2> auto& value) { return ToForm(value); }
Bytes To_3_bytes_array_BigEndian(const OfWidth<3> auto& value) { return ToForm(value); }
// The width follows from the argument's own type: an int literal is accepted here, but the 8-byte
// writer rejects it until it is cast to a 64-bit type.
Bytes To_4_bytes_array_BigEndian(const OfWidth<4> auto& value) { return ToForm(value); }
Bytes To_5_bytes_array_BigEndian(const OfWidth<5> auto& value) { return ToForm(value); }
Bytes To_8_bytes_array_BigEndian(const OfWidth<8> auto& value) { return ToForm(value); }
// Nine bytes fit a double as well as an optional 64-bit integer or DateTime.
Bytes To_9_bytes_array_BigEndian(const OfWidth<9> auto& value) { return ToForm(value); }
Bytes To_10_bytes_array_BigEndian(const OfWidth<10> auto& value) { return ToForm(value); }
Bytes To_15_bytes_array_BigEndian(const OfWidth<15> auto& value) { return ToForm(value); }
Bytes To_16_bytes_array_BigEndian(const OfWidth<16> auto& value) { return ToForm(value); }
// Signed integers keep their flipped sign bit in these forms, so they are not the plain machine
// bytes: an int16 of 1 gives 01 80.
Bytes To_2_bytes_array_LittleEndian(const OfWidth<2> auto& value) { return ToLittleEndianForm(value); }
Bytes To_3_bytes_array_LittleEndian(const OfWidth<3> auto& value) { return ToLittleEndianForm(value); }
Bytes To_4_bytes_array_LittleEndian(const OfWidth<4> auto& value) { return ToLittleEndianForm(value); }
Bytes To_5_bytes_array_LittleEndian(const OfWidth<5> auto& value) { return ToLittleEndianForm(value); }
Bytes To_8_bytes_array_LittleEndian(const OfWidth<8> auto& value) { return ToLittleEndianForm(value); }
Bytes To_9_bytes_array_LittleEndian(const OfWidth<9> auto& value) { return ToLittleEndianForm(value); }
// Stores the tick count without the sign flip of the integer forms; To_DateTime reads it.
inline Bytes To_8_bytes_array(DateTime value) { return ToForm(value); }
inline Bytes To_9_bytes_array(const std::optional<DateTime>& value) { return ToForm(value); }
// Uses the signed integer form, so tick 1 starts with 80 here but with 00 in To_8_bytes_array. The
// two are not interchangeable.
inline Bytes To_8_bytes_array_zCompatibility(DateTime value) { return ToForm(value.ticks); }
// clang-format on

inline constexpr auto& To_Byte = FromForm<std::uint8_t>;
// These names are references to template instances and can be called or passed like ordinary
// functions. The _NULL readers also accept a null span and return a std::optional.
inline constexpr auto& To_Byte_NULL = FromOptionalForm<std::uint8_t>;
inline constexpr auto& To_SByte = FromForm<std::int8_t>;
inline constexpr auto& To_SByte_NULL = FromOptionalForm<std::int8_t>;
inline constexpr auto& To_Bool = FromForm<bool>;
// Expects the single byte of the optional bool form, not a flag followed by a bool.
inline constexpr auto& To_Bool_NULL = FromOptionalForm<bool>;
inline constexpr auto& To_Char = FromForm<char16_t>;
inline constexpr auto& To_Char_NULL = FromOptionalForm<char16_t>;
inline constexpr auto& To_DateTime = FromForm<DateTime>;
// Reads the nine bytes of To_9_bytes_array, flag first.
inline constexpr auto& To_DateTime_NULL = FromOptionalForm<DateTime>;
inline constexpr auto& To_Int16_BigEndian = FromForm<std::int16_t>;
inline constexpr auto& To_Int16_BigEndian_NULL = FromOptionalForm<std::int16_t>;
inline constexpr auto& To_UInt16_BigEndian = FromForm<std::uint16_t>;
inline constexpr auto& To_UInt16_BigEndian_NULL = FromOptionalForm<std::uint16_t>;
inline constexpr auto& To_Int32_BigEndian = FromForm<std::int32_t>;
inline constexpr auto& To_Int32_BigEndian_NULL = FromOptionalForm<std::int32_t>;
inline constexpr auto& To_UInt32_BigEndian = FromForm<std::uint32_t>;
inline constexpr auto& To_UInt32_BigEndian_NULL = FromOptionalForm<std::uint32_t>;
inline constexpr auto& To_Int64_BigEndian = FromForm<std::int64_t>;
inline constexpr auto& To_Int64_BigEndian_NULL = FromOptionalForm<std::int64_t>;
inline constexpr auto& To_UInt64_BigEndian = FromForm<std::uint64_t>;
inline constexpr auto& To_UInt64_BigEndian_NULL = FromOptionalForm<std::uint64_t>;
inline constexpr auto& To_Float_BigEndian = FromForm<float>;
inline constexpr auto& To_Float_BigEndian_NULL = FromOptionalForm<float>;
inline constexpr auto& To_Double_BigEndian = FromForm<double>;
inline constexpr auto& To_Double_BigEndian_NULL = FromOptionalForm<double>;
inline constexpr auto& To_Decimal_BigEndian = FromForm<Decimal>;
inline constexpr auto& To_Decimal_BigEndian_NULL = FromOptionalForm<Decimal>;
// The little-endian readers undo the writers above; a signed integer stored by other means,
// without the flipped sign bit, would come out wrong.
inline constexpr auto& To_Int16_LittleEndian = FromLittleEndianForm<std::int16_t>;
inline constexpr auto& To_Int16_LittleEndian_NULL = FromOptionalLittleEndianForm<std::int16_t>;
inline constexpr auto& To_UInt16_LittleEndian = FromLittleEndianForm<std::uint16_t>;
inline constexpr auto& To_UInt16_LittleEndian_NULL = FromOptionalLittleEndianForm<std::uint16_t>;
inline constexpr auto& To_Int32_LittleEndian = FromLittleEndianForm<std::int32_t>;
inline constexpr auto& To_Int32_LittleEndian_NULL = FromOptionalLittleEndianForm<std::int32_t>;
inline constexpr auto& To_UInt32_LittleEndian = FromLittleEndianForm<std::uint32_t>;
inline constexpr auto& To_UInt32_LittleEndian_NULL = FromOptionalLittleEndianForm<std::uint32_t>;
inline constexpr auto& To_Int64_LittleEndian = FromLittleEndianForm<std::int64_t>;
inline constexpr auto& To_Int64_LittleEndian_NULL = FromOptionalLittleEndianForm<std::int64_t>;
inline constexpr auto& To_UInt64_LittleEndian = FromLittleEndianForm<std::uint64_t>;
inline constexpr auto& To_UInt64_LittleEndian_NULL = FromOptionalLittleEndianForm<std::uint64_t>;

// The counterpart of To_8_bytes_array_zCompatibility: it undoes the sign flip and then builds the
// date through FromTicks.
inline DateTime To_DateTime_zCompatibility(ByteSpan bytes) {
  return DateTime::FromTicks(FromForm<std::int64_t>(bytes));
}

}  // namespace quorvex::BytesProcessing
