#pragma once

// Composite keys: the parts' stored forms one after the other, with no separators or lengths. A part that
// converts to no bytes raises std::invalid_argument.

#include "storage/encoding/data_types_convertor.h"

namespace quorvex::BytesProcessing {

template <class... Parts>
void AppendParts([[maybe_unused]] Bytes& key, const Parts&... parts) {
  [[maybe_unused]] const auto append = [&key](NullableByteSpan part) {
    if (!part) throw std::invalid_argument("A part of a composite key is missing.");
    Append(key, *part);
  };
  (append(DataTypesConvertor::ValueForm(parts).view()), ...);
}

// The index byte, then the parts.
template <class... Parts>
Bytes ToIndex(int indexNumber, const Parts&... pars) {
  if (indexNumber < 1 || indexNumber > 255) {
    throw std::runtime_error("QuorvexIndex: 1-255 is an allowed index region!");
  }
  Bytes key{static_cast<std::uint8_t>(indexNumber)};
  AppendParts(key, pars...);
  return key;
}

inline NullableBytes ToBytes() { return std::nullopt; }

// The parts alone; none when the first is missing.
template <class First, class... Rest>
NullableBytes ToBytes(const First& par1, const Rest&... pars) {
  NullableBytes key = DataTypesConvertor::ConvertValue(par1);
  if (key) AppendParts(*key, pars...);
  return key;
}

}  // namespace quorvex::BytesProcessing
