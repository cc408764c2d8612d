#pragma once

// Operations on byte arrays that may be missing. A copy past either end raises std::out_of_range.

#include "storage/encoding/bytes.h"

namespace quorvex {
namespace BytesProcessing {

// Pads with zero bytes to `size`: in front for big-endian, behind for little-endian. Never shortens.
Bytes EnlargeByteArray_BigEndian(NullableByteSpan ar, std::size_t size);
Bytes EnlargeByteArray_LittleEndian(NullableByteSpan ar, std::size_t size);

// Cut at the array's end. An empty array stays empty; a start at or past the end gives none.
NullableBytes Substring(NullableByteSpan ar, std::size_t startIndex, std::size_t length = SIZE_MAX);
inline constexpr auto& substringByteArray = Substring;

NullableBytes CloneArray(NullableByteSpan ar);
void CopyInside(MutableByteSpan destArray, std::size_t destOffset, ByteSpan srcArray, std::size_t srcOffset,
                std::size_t quantity);
void CopyInside(MutableByteSpan destArray, std::size_t destOffset, ByteSpan srcArray);
Bytes CopyInsideArrayCanGrow(ByteSpan destArray, std::size_t destOffset, ByteSpan srcArray);
NullableBytes RemoveLeadingElement(NullableByteSpan array, std::uint8_t elementToRemove);
NullableBytes Reverse(NullableByteSpan ar);

// In joins, a missing array counts as empty.
Bytes Concat(NullableByteSpan ar1, NullableByteSpan ar2);
Bytes Concat(std::uint8_t byte1, std::uint8_t byte2);
Bytes Concat(std::uint8_t byte, NullableByteSpan ar2);
Bytes Concat(NullableByteSpan ar1, std::uint8_t byte);
Bytes Concat(const std::vector<NullableBytes>& arrays);
Bytes ConcatMany(NullableByteSpan ar1, const std::vector<NullableBytes>& arrays);

// The first occurrence, or -1; an empty search finds nothing.
std::ptrdiff_t IndexOfByteArray(NullableByteSpan ar, NullableByteSpan search);

// Two missing arrays are equal; a missing and an empty one are not.
bool _ByteArrayEquals(NullableByteSpan b1, NullableByteSpan b2);
inline constexpr auto& _Equals = _ByteArrayEquals;
// The first index of `b1` that differs; -1 when either is missing, -2 when none differs.
std::ptrdiff_t _ByteArrayEquals_EqualityBrokenIndex(NullableByteSpan b1, NullableByteSpan b2);

// Key order, a missing array counting as empty.
bool IfStringArraySmallerThen(NullableByteSpan array, NullableByteSpan arrayToCompare);
bool IfStringArraySmallerOrEqualThen(NullableByteSpan array, NullableByteSpan arrayToCompare);
bool IfStringArrayBiggerThen(NullableByteSpan array, NullableByteSpan arrayToCompare);
bool IfStringArrayBiggerOrEqualThen(NullableByteSpan array, NullableByteSpan arrayToCompare);
bool IfStringArrayStartsWith(NullableByteSpan array, NullableByteSpan startsWith);

// Stored pointers are big-endian file offsets; zero means "none".
std::uint64_t DynamicLength_To_UInt64_BigEndian(ByteSpan value);
bool _IfPointerIsEmpty(NullableByteSpan ptr, std::size_t DefaultPointerLen);
bool _IfDynamicDataPointerIsEmpty(NullableByteSpan initPtr);

// Eight bytes of 0 or 1, the most significant bit first.
Bytes ToBitArray(std::uint8_t bt);

// Key stepping: the array is one big-endian number. None when the result does not fit the same width.
NullableBytes BytesAction_GoOneBitUp_NoArrayGrow_BigEndian(NullableByteSpan bt);
Bytes BytesAction_GoOneBitUp_ArrayGrows_BigEndian(ByteSpan bt);
NullableBytes BytesAction_GoOneBitDown_NoArrayGrow_BigEndian(NullableByteSpan bt);
// Steps the first `index` bytes (all but the last, when `index` is 0 or too large) and fills the rest with
// 00 going up, FF going down.
NullableBytes BytesAction_GoUpNextByteStart_NoArrayGrow_BigEndian(NullableByteSpan bt, std::size_t index);
NullableBytes BytesAction_GoDownNextByteStart_NoArrayGrow_BigEndian(NullableByteSpan bt, std::size_t index);

// CRC-16/ARC; as bytes, the high one first.
namespace Crc16 {
std::uint16_t ComputeChecksum(ByteSpan bytes);
Bytes ComputeChecksumBytes(ByteSpan bytes);
}  // namespace Crc16
inline constexpr auto& Get_CRC16_AsByteArray = Crc16::ComputeChecksumBytes;

// IEEE-754, eight little-endian bytes a number. Any other length raises std::invalid_argument.
std::vector<double> ByteArrayToDoubleArray(ByteSpan byteArray);
Bytes DoubleArrayToByteArray(std::span<const double> doubleArray);

}  // namespace BytesProcessing

struct ByteListComparer {
  // The difference of the first differing bytes, else the sign of the difference in length.
  static int Compare(NullableByteSpan x, NullableByteSpan y);
};

}  // namespace quorvex
