#pragma once

#include <charconv>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvex {

[[noreturn]] inline void ThrowBadFormat(std::string_view kind, std::string_view text) {
  throw std::invalid_argument("\"" + std::string(text) + "\" is not a valid " + std::string(kind) + ".");
}

// The whole text as a number with an optional sign, whatever the locale. Raises std::invalid_argument,
// or std::overflow_error when the number does not fit.
template <class T>
T ParseNumber(std::string_view text) {
  std::string_view digits = text;
  const bool signed_by_hand = digits.starts_with('+') || (std::is_unsigned_v<T> && digits.starts_with('-'));
  if (signed_by_hand) digits.remove_prefix(1);
  if (signed_by_hand && digits.starts_with('-')) ThrowBadFormat("number", text);

  T value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::invalid_argument || end != digits.data() + digits.size()) {
    ThrowBadFormat("number", text);
  }
  if (error != std::errc{} || (std::is_unsigned_v<T> && text.starts_with('-') && value != 0)) {
    throw std::overflow_error(std::string(text) + " is out of range.");
  }
  return value;
}

}  // namespace quorvex
