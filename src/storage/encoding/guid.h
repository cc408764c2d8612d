#pragma once

#include <array>
#include <compare>

#include "storage/encoding/bytes.h"

namespace quorvex {

// A GUID in its binary form, where the first three fields are little-endian.
struct Guid {
  std::array<std::uint8_t, 16> bytes{};

  // Both raise std::invalid_argument: for any length but 16, and for text not grouped 8-4-4-4-12.
  static Guid FromBytes(ByteSpan bytes);
  static Guid Parse(std::string_view text);

  std::string ToString() const;

  auto operator<=>(const Guid&) const = default;
};

}  // namespace quorvex
