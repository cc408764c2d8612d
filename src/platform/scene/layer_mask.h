#pragma once

#include <cstdint>

namespace platform {

// A set of the 32 object layers. Each game names the layers that it uses; objects start on layer 0.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  static constexpr LayerMask All() { return LayerMask(~0u); }
  static constexpr LayerMask Of(auto... layers) { return LayerMask(((1u << layers) | ... | 0u)); }

  constexpr bool Has(int layer) const { return bits_ >> layer & 1; }
  constexpr uint32_t Bits() const { return bits_; }

  constexpr LayerMask operator~() const { return LayerMask(~bits_); }
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
  constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits_ & other.bits_); }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;

 private:
  constexpr explicit LayerMask(uint32_t bits) : bits_(bits) {}

  uint32_t bits_ = 0;
};

}  // namespace platform
