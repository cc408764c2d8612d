#pragma once

#include "storage/encoding/bytes.h"

namespace quorvex::MurMurHash {

// MurmurHash3, the x86 32-bit variant.
std::uint32_t MurmurHash3(ByteSpan data, std::uint32_t seed);
// Two and four such hashes with fixed seeds, side by side.
std::uint64_t MixedMurMurHash3_64(ByteSpan data);
Bytes MixedMurMurHash3_128(ByteSpan data);

std::uint32_t rotl32(std::uint32_t x, int r);
std::uint32_t fmix(std::uint32_t h);

}  // namespace quorvex::MurMurHash
