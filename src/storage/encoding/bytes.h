#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;
using MutableByteSpan = std::span<std::uint8_t>;

// For the places where "no bytes" and "zero bytes" are stored differently.
using NullableBytes = std::optional<Bytes>;
using NullableByteSpan = std::optional<ByteSpan>;

inline Bytes CopyBytes(ByteSpan bytes) { return Bytes(bytes.begin(), bytes.end()); }

inline void Append(Bytes& target, ByteSpan tail) { target.insert(target.end(), tail.begin(), tail.end()); }

// Views of the same memory; nothing is copied or validated.
inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline NullableByteSpan ViewOf(const NullableBytes& bytes) {
  return bytes ? NullableByteSpan(*bytes) : std::nullopt;
}

// Key order: unsigned bytes, the first difference decides, a proper prefix sorts first.
inline int CompareKeys(ByteSpan a, ByteSpan b) {
  const std::size_t common = std::min(a.size(), b.size());
  if (const int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common)) return order;
  return a.size() < b.size() ? -1 : a.size() > b.size();
}

inline bool KeysEqual(ByteSpan a, ByteSpan b) { return a.size() == b.size() && CompareKeys(a, b) == 0; }

inline bool StartsWith(ByteSpan key, ByteSpan prefix) {
  return key.size() >= prefix.size() && KeysEqual(key.first(prefix.size()), prefix);
}

// Orders containers by key, and lets them be searched with a span.
struct KeyLess {
  using is_transparent = void;
  bool operator()(ByteSpan a, ByteSpan b) const { return CompareKeys(a, b) < 0; }
};

}  // namespace quorvex
