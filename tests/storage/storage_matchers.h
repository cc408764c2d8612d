#pragma once

#include <gmock/gmock.h>

#include "storage/encoding/byte_text.h"
#include "storage/encoding/exception.h"

namespace quorvex {

// "0A 1B" as bytes.
inline Bytes Hex(std::string text) {
  std::erase(text, ' ');
  return BytesProcessing::ToByteArrayFromHex(text).value_or(Bytes{});
}

// The code of the engine error that `action` raises; none when it raises none.
inline std::optional<eQuorvexExceptions> CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const QuorvexException& error) {
    return error.code();
  }
  return std::nullopt;
}

inline std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace quorvex

#define EXPECT_CODE(statement, code) \
  EXPECT_EQ(::quorvex::CodeOf([&] { (void)(statement); }), ::quorvex::eQuorvexExceptions::code)
