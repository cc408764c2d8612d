#pragma once

// Integer layouts, written and read in place. None of these allocates.

#include <array>
#include <concepts>
#include <stdexcept>
#include <type_traits>

#include "storage/encoding/bytes.h"

namespace quorvex {

// Integers of a known width and sign; `bool` and the character types are not numbers here.
template <class T>
concept FixedInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// The low `width` bytes (0 to 8) of `value`, most significant first. The caller provides the room.
constexpr void StoreBigEndian(std::uint8_t* out, std::uint64_t value, std::size_t width) {
#pragma GCC unroll 8
  for (std::size_t i = 0; i < width; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
}

constexpr std::uint64_t LoadBigEndian(const std::uint8_t* in, std::size_t width) {
  std::uint64_t value = 0;
#pragma GCC unroll 8
  for (std::size_t i = 0; i < width; ++i) value = value << 8 | in[i];
  return value;
}

constexpr void StoreLittleEndian(std::uint8_t* out, std::uint64_t value, std::size_t width) {
#pragma GCC unroll 8
  for (std::size_t i = 0; i < width; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

constexpr std::uint64_t LoadLittleEndian(const std::uint8_t* in, std::size_t width) {
  std::uint64_t value = 0;
#pragma GCC unroll 8
  for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{in[i]} << (8 * i);
  return value;
}

inline void AppendBigEndian(Bytes& out, std::uint64_t value, std::size_t width) {
  out.resize(out.size() + width);
  StoreBigEndian(out.data() + out.size() - width, value, width);
}

inline void AppendLittleEndian(Bytes& out, std::uint64_t value, std::size_t width) {
  out.resize(out.size() + width);
  StoreLittleEndian(out.data() + out.size() - width, value, width);
}

// Raises std::out_of_range unless `bytes` holds at least `width` bytes.
inline void RequireWidth(ByteSpan bytes, std::size_t width) {
  if (bytes.size() < width) throw std::out_of_range("The byte array is shorter than the value's form.");
}

// Inverting a signed integer's top bit makes unsigned byte order equal numeric order.
template <FixedInteger T>
inline constexpr std::uint64_t kSignFlip = std::is_signed_v<T> ? std::uint64_t{1} << (8 * sizeof(T) - 1) : 0;

// The order-keeping form: big-endian, with the sign bit inverted for signed types.
template <FixedInteger T>
constexpr std::array<std::uint8_t, sizeof(T)> EncodeOrdered(T value) {
  std::array<std::uint8_t, sizeof(T)> form{};
  StoreBigEndian(form.data(), static_cast<std::uint64_t>(value) ^ kSignFlip<T>, sizeof(T));
  return form;
}

// Reads the first sizeof(T) bytes; fewer raise std::out_of_range.
template <FixedInteger T>
T DecodeOrdered(ByteSpan bytes) {
  RequireWidth(bytes, sizeof(T));
  return static_cast<T>(LoadBigEndian(bytes.data(), sizeof(T)) ^ kSignFlip<T>);
}

}  // namespace quorvex
