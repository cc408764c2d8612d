/*
 * Compares, joins, cuts, pads, steps and checksums byte arrays. Most functions treat a missing
 * array as an empty one through OrEmpty, while those that return a NullableBytes may pass the
 * absence on. Stepping reads an array as one big-endian number, which agrees with the order of
 * ByteListComparer for arrays of equal length. The variants of each operation share one helper:
 * StepPrefix for steps, Compare for the ordering tests, and Concat for padding.
 */
#include "storage/encoding/byte_toolkit.h"

#include <bit>

#include "storage/encoding/endian.h"

namespace quorvex {
namespace {

ByteSpan OrEmpty(NullableByteSpan bytes) { return bytes.value_or(ByteSpan{}); }

bool AllZero(ByteSpan bytes) {
  return std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte == 0; });
}

enum Step { kDown = -1, kUp = 1 };

// Steps the first `width` bytes by one and resets the rest, as a carry through them would.
NullableBytes StepPrefix(ByteSpan bytes, std::size_t width, Step step) {
  // The value that a byte takes when it overflows in this direction. It serves both as the filler
  // for the bytes after the prefix and as the sign that the carry must go on.
  const std::uint8_t wrapped = step == kUp ? 0x00 : 0xFF;
  Bytes result = CopyBytes(bytes.first(width));
  result.resize(bytes.size(), wrapped);
  // Works from the last byte of the prefix to the first. Up with a width of 2, 01 FF 07 becomes 02
  // 00 00; down, 02 00 07 becomes 01 FF FF.
  for (std::size_t i = width; i-- > 0;) {
    result[i] = static_cast<std::uint8_t>(result[i] + step);
    if (result[i] != wrapped) return result;
  }
  // Each byte wrapped, as with FF FF going up, or the prefix was empty, so there is no next value
  // of this size.
  return std::nullopt;
}

NullableBytes StepAtIndex(ByteSpan bytes, std::size_t index, Step step) {
  if (bytes.size() < 2) return std::nullopt;
  // An index of 0 or past the end means the last byte: the prefix is then everything before it.
  return StepPrefix(bytes, index > 0 && index < bytes.size() ? index : bytes.size() - 1, step);
}

// Built at compile time. Each entry is the effect of eight single-bit steps, lowest bit first, on
// one byte; the entry for 1 is C0C1.
constexpr auto kCrcTable = [] {
  constexpr std::uint16_t kPolynomial = 0xA001;
  std::array<std::uint16_t, 256> table{};
  for (unsigned byte = 0; byte < table.size(); ++byte) {
    unsigned crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? kPolynomial : 0);
    table[byte] = static_cast<std::uint16_t>(crc);
  }
  return table;
}();

}  // namespace

int ByteListComparer::Compare(NullableByteSpan x, NullableByteSpan y) {
  const ByteSpan left = OrEmpty(x);
  const ByteSpan right = OrEmpty(y);
  const auto [a, b] = std::ranges::mismatch(left, right);
  // The first differing byte decides, as an unsigned value.
  if (a != left.end() && b != right.end()) return *a - *b;
  // One array is the start of the other, so the shorter comes first; equal arrays give 0, and so
  // do a missing and an empty one.
  return (a != left.end()) - (b != right.end());
}

namespace BytesProcessing {

Bytes EnlargeByteArray_BigEndian(NullableByteSpan ar, std::size_t size) {
  // Zeros in front keep the value of a big-endian number. The min keeps the subtraction from going
  // below zero, so an array that is already long enough comes back whole, not cut.
  return Concat(Bytes(size - std::min(size, OrEmpty(ar).size())), ar);
}

Bytes EnlargeByteArray_LittleEndian(NullableByteSpan ar, std::size_t size) {
  return Concat(ar, Bytes(size - std::min(size, OrEmpty(ar).size())));
}

NullableBytes Substring(NullableByteSpan ar, std::size_t startIndex, std::size_t length) {
  if (!ar || ar->empty()) return CloneArray(ar);
  // A start past the end gives none, but an empty array has already come back as an empty copy,
  // whatever the start.
  if (startIndex >= ar->size()) return std::nullopt;
  return CopyBytes(ar->subspan(startIndex, std::min(length, ar->size() - startIndex)));
}

NullableBytes CloneArray(NullableByteSpan ar) {
  if (!ar) return std::nullopt;
  return CopyBytes(*ar);
}

void CopyInside(MutableByteSpan destArray, std::size_t destOffset, ByteSpan srcArray, std::size_t srcOffset,
                std::size_t quantity) {
  const auto fits = [&](std::size_t size, std::size_t offset) {
    // The offset is tested first so that the subtraction cannot wrap, and no sum is formed that
    // could overflow.
    return offset <= size && quantity <= size - offset;
  };
  // Both ranges are checked before a byte moves, so a refused copy leaves the destination as it
  // was.
  if (!fits(destArray.size(), destOffset) || !fits(srcArray.size(), srcOffset)) {
    throw std::out_of_range("The copy reaches past the end of an array.");
  }
  // memmove allows the two ranges to overlap. The test keeps the possibly null pointer of an empty
  // span away from it.
  if (quantity > 0) std::memmove(destArray.data() + destOffset, srcArray.data() + srcOffset, quantity);
}

void CopyInside(MutableByteSpan destArray, std::size_t destOffset, ByteSpan srcArray) {
  CopyInside(destArray, destOffset, srcArray, 0, srcArray.size());
}

Bytes CopyInsideArrayCanGrow(ByteSpan destArray, std::size_t destOffset, ByteSpan srcArray) {
  // A gap between the old end and the offset is filled with zeros: 2 bytes with 1 byte placed at
  // offset 4 give 5 bytes, with zeros at 2 and 3.
  Bytes result = EnlargeByteArray_LittleEndian(destArray, destOffset + srcArray.size());
  CopyInside(result, destOffset, srcArray);
  return result;
}

NullableBytes RemoveLeadingElement(NullableByteSpan array, std::uint8_t elementToRemove) {
  if (!array) return std::nullopt;
  // An array made up entirely of the element gives an empty array, not none.
  const auto first = std::ranges::find_if(*array, [&](std::uint8_t byte) { return byte != elementToRemove; });
  return Bytes(first, array->end());
}

NullableBytes Reverse(NullableByteSpan ar) {
  if (!ar) return std::nullopt;
  return Bytes(ar->rbegin(), ar->rend());
}

Bytes Concat(NullableByteSpan ar1, NullableByteSpan ar2) {
  Bytes joined(OrEmpty(ar1).size() + OrEmpty(ar2).size());
  std::ranges::copy(OrEmpty(ar2), std::ranges::copy(OrEmpty(ar1), joined.begin()).out);
  return joined;
}

Bytes Concat(std::uint8_t byte1, std::uint8_t byte2) { return {byte1, byte2}; }
// The span points at the parameter, which is enough because Concat copies the byte before it
// returns.
Bytes Concat(std::uint8_t byte, NullableByteSpan ar2) { return Concat(ByteSpan(&byte, 1), ar2); }
Bytes Concat(NullableByteSpan ar1, std::uint8_t byte) { return Concat(ar1, ByteSpan(&byte, 1)); }
Bytes Concat(const std::vector<NullableBytes>& arrays) { return ConcatMany(std::nullopt, arrays); }

Bytes ConcatMany(NullableByteSpan ar1, const std::vector<NullableBytes>& arrays) {
  Bytes joined = CopyBytes(OrEmpty(ar1));
  for (const NullableBytes& array : arrays) Append(joined, OrEmpty(ViewOf(array)));
  return joined;
}

std::ptrdiff_t IndexOfByteArray(NullableByteSpan ar, NullableByteSpan search) {
  const ByteSpan whole = OrEmpty(ar);
  const ByteSpan wanted = OrEmpty(search);
  const auto found = std::search(whole.begin(), whole.end(), wanted.begin(), wanted.end());
  // std::search finds an empty pattern at the start, so that case is turned into -1 explicitly.
  return wanted.empty() || found == whole.end() ? -1 : found - whole.begin();
}

bool _ByteArrayEquals(NullableByteSpan b1, NullableByteSpan b2) {
  // Unlike in Compare, a missing array equals only another missing one, not an empty one.
  return b1.has_value() == b2.has_value() && KeysEqual(OrEmpty(b1), OrEmpty(b2));
}

std::ptrdiff_t _ByteArrayEquals_EqualityBrokenIndex(NullableByteSpan b1, NullableByteSpan b2) {
  if (!b1 || !b2) return -1;
  const auto differing = std::ranges::mismatch(*b1, *b2).in1;
  return differing == b1->end() ? -2 : differing - b1->begin();
}

bool IfStringArraySmallerThen(NullableByteSpan array, NullableByteSpan arrayToCompare) {
  return ByteListComparer::Compare(array, arrayToCompare) < 0;
}
bool IfStringArraySmallerOrEqualThen(NullableByteSpan array, NullableByteSpan arrayToCompare) {
  return ByteListComparer::Compare(array, arrayToCompare) <= 0;
}
bool IfStringArrayBiggerThen(NullableByteSpan array, NullableByteSpan arrayToCompare) {
  return ByteListComparer::Compare(array, arrayToCompare) > 0;
}
bool IfStringArrayBiggerOrEqualThen(NullableByteSpan array, NullableByteSpan arrayToCompare) {
  return ByteListComparer::Compare(array, arrayToCompare) >= 0;
}
bool IfStringArrayStartsWith(NullableByteSpan array, NullableByteSpan startsWith) {
  return StartsWith(OrEmpty(array), OrEmpty(startsWith));
}

std::uint64_t DynamicLength_To_UInt64_BigEndian(ByteSpan value) {
  return LoadBigEndian(value.data(), value.size());
}

bool _IfPointerIsEmpty(NullableByteSpan ptr, std::size_t DefaultPointerLen) {
  if (!ptr || ptr->size() < DefaultPointerLen) return true;
  const bool ordinary_length = DefaultPointerLen >= 2 && DefaultPointerLen <= 8;
  // For lengths of 2 to 8 a longer array is judged by its first DefaultPointerLen bytes. For other
  // lengths, a longer array counts as not empty even when it is all zeros.
  return (ordinary_length || ptr->size() == DefaultPointerLen) && AllZero(ptr->first(DefaultPointerLen));
}

bool _IfDynamicDataPointerIsEmpty(NullableByteSpan initPtr) {
  // Only the first 8 of the 16 bytes decide; an array of another size counts as empty.
  return !initPtr || initPtr->size() != 16 || AllZero(initPtr->first(8));
}

Bytes ToBitArray(std::uint8_t bt) {
  Bytes bits;
  // One byte for each bit, the highest first: 05 gives 0 0 0 0 0 1 0 1.
  for (int bit = 7; bit >= 0; --bit) bits.push_back(bt >> bit & 1);
  return bits;
}

NullableBytes BytesAction_GoOneBitUp_NoArrayGrow_BigEndian(NullableByteSpan bt) {
  return StepPrefix(OrEmpty(bt), OrEmpty(bt).size(), kUp);
}

Bytes BytesAction_GoOneBitUp_ArrayGrows_BigEndian(ByteSpan bt) {
  if (NullableBytes next = StepPrefix(bt, bt.size(), kUp)) return std::move(*next);
  // The carry left the array, so the result is one byte longer: FF FF becomes 01 00 00, and an
  // empty array becomes 01.
  return Concat(1, Bytes(bt.size()));
}

NullableBytes BytesAction_GoOneBitDown_NoArrayGrow_BigEndian(NullableByteSpan bt) {
  return StepPrefix(OrEmpty(bt), OrEmpty(bt).size(), kDown);
}

NullableBytes BytesAction_GoUpNextByteStart_NoArrayGrow_BigEndian(NullableByteSpan bt, std::size_t index) {
  // With index 1, 01 02 03 becomes 02 00 00, which is above every array of that size that starts
  // with 01.
  return StepAtIndex(OrEmpty(bt), index, kUp);
}

NullableBytes BytesAction_GoDownNextByteStart_NoArrayGrow_BigEndian(NullableByteSpan bt, std::size_t index) {
  return StepAtIndex(OrEmpty(bt), index, kDown);
}

std::uint16_t Crc16::ComputeChecksum(ByteSpan bytes) {
  std::uint16_t crc = 0;
  // The low byte of the running value selects the entry, and the high byte moves down. The single
  // byte 01 gives C0C1.
  for (const std::uint8_t byte : bytes) crc = kCrcTable[(byte ^ crc) & 0xFF] ^ crc >> 8;
  return crc;
}

Bytes Crc16::ComputeChecksumBytes(ByteSpan bytes) { return CopyBytes(EncodeOrdered(ComputeChecksum(bytes))); }

std::vector<double> ByteArrayToDoubleArray(ByteSpan byteArray) {
  if (byteArray.size() % sizeof(double) != 0) {
    throw std::invalid_argument("The length of an array of doubles is a multiple of 8.");
  }
  std::vector<double> numbers(byteArray.size() / sizeof(double));
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The byte order is fixed as little-endian whatever the machine, matching
    // DoubleArrayToByteArray: 1.0 is stored as six zeros, F0, 3F.
    numbers[i] =
        std::bit_cast<double>(LoadLittleEndian(byteArray.data() + i * sizeof(double), sizeof(double)));
  }
  return numbers;
}

Bytes DoubleArrayToByteArray(std::span<const double> doubleArray) {
  Bytes bytes(doubleArray.size_bytes());
  for (std::size_t i = 0; i < doubleArray.size(); ++i) {
    StoreLittleEndian(&bytes[i * sizeof(double)], std::bit_cast<std::uint64_t>(doubleArray[i]),
                      sizeof(double));
  }
  return bytes;
}

}  // namespace BytesProcessing
}  // namespace quorvex
