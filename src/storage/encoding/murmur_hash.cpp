/*
 * Hashes bytes to 32 bits, four at a time, and builds the 64-bit and 128-bit results by running
 * that hash over the whole input again with other seeds.
 */
#include "storage/encoding/murmur_hash.h"

#include <bit>

#include "storage/encoding/endian.h"

namespace quorvex::MurMurHash {
namespace {

std::uint32_t MixBlock(ByteSpan block) {
  const auto word = static_cast<std::uint32_t>(LoadLittleEndian(block.data(), block.size()));
  return rotl32(word * 0xCC9E2D51, 15) * 0x1B873593;
}

std::uint64_t HashPair(ByteSpan data, std::uint32_t high_seed, std::uint32_t low_seed) {
  return std::uint64_t{MurmurHash3(data, high_seed)} << 32 | MurmurHash3(data, low_seed);
}

}  // namespace

std::uint32_t rotl32(std::uint32_t x, int r) { return std::rotl(x, r); }

std::uint32_t fmix(std::uint32_t h) {
  h = (h ^ h >> 16) * 0x85EBCA6B;
  h = (h ^ h >> 13) * 0xC2B2AE35;
  return h ^ h >> 16;
}

std::uint32_t MurmurHash3(ByteSpan data, std::uint32_t seed) {
  std::uint32_t hash = seed;
  ByteSpan rest = data;
  for (; rest.size() >= 4; rest = rest.subspan(4))
    hash = rotl32(hash ^ MixBlock(rest.first(4)), 13) * 5 + 0xE6546B64;
  // The zero to three bytes left over skip the loop's rotate, multiply and add. Mixing in the
  // length separates inputs that differ only by trailing zero bytes, such as 01 and 01 00.
  return fmix(hash ^ MixBlock(rest) ^ static_cast<std::uint32_t>(data.size()));
}

std::uint64_t MixedMurMurHash3_64(ByteSpan data) { return HashPair(data, 42, 37); }

Bytes MixedMurMurHash3_128(ByteSpan data) {
  Bytes hash;
  // In order, four bytes each come from seeds 42, 37, 26 and 7, high byte first.
  AppendBigEndian(hash, MixedMurMurHash3_64(data), 8);
  AppendBigEndian(hash, HashPair(data, 26, 7), 8);
  return hash;
}

}  // namespace quorvex::MurMurHash
