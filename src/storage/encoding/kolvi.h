#pragma once

// The compact binary serializer. It writes no tags or names: the reader asks for the same types in the
// same order as the writer added them.

#include <bit>
#include <concepts>
#include <ranges>

#include "storage/encoding/date_time.h"
#include "storage/encoding/decimal.h"
#include "storage/encoding/endian.h"
#include "storage/encoding/guid.h"
#include "storage/encoding/sequence.h"
#include "storage/encoding/traits.h"

namespace quorvex::Kolvi {

inline constexpr std::uint8_t kPresent = 0;
inline constexpr std::uint8_t kNull = 1;
inline constexpr std::uint8_t kEmpty = 2;

constexpr std::int64_t EncodeZigZag(std::int64_t value, int bitLength = 64) {
  return value << 1 ^ value >> (bitLength - 1);
}
constexpr std::int64_t DecodeZigZag(std::uint64_t value) {
  return static_cast<std::int64_t>(value >> 1 ^ (0 - (value & 1)));
}

// A varint is 7 bits a byte, least significant first; every byte but the last has its top bit set.
void AppendVarint(Bytes& out, std::uint64_t value);

// The number that stands for an integer in a varint: itself, or its zigzag form for signed types.
template <FixedInteger T>
constexpr std::uint64_t VarintOf(T value) {
  return std::is_signed_v<T> ? static_cast<std::uint64_t>(EncodeZigZag(value)) : value;
}

Bytes GetVarintBytes(FixedInteger auto value) {
  Bytes bytes;
  AppendVarint(bytes, VarintOf(value));
  return bytes;
}

// The varint at the start of `bytes`. Raises std::out_of_range when it is longer than `sizeBites` admits,
// and std::invalid_argument when it is cut short.
std::uint64_t ToTarget(ByteSpan bytes, int sizeBites);
std::uint32_t ToUInt32(ByteSpan bytes);

class Encoder;

// A record that writes itself: it makes Encoder(existingEncoder), adds its fields and returns that encoder.
class IEncoder {
 public:
  virtual ~IEncoder() = default;
  virtual Encoder KolviEncoder(Encoder* existingEncoder = nullptr) const = 0;
};

// The same for the script-safe forms.
class IJSEncoder {
 public:
  virtual ~IJSEncoder() = default;
  virtual Encoder KolviJSEncoder(Encoder* existingEncoder = nullptr) const = 0;
};

// Writes values one after the other. Every Add returns the encoder, so calls chain.
class Encoder {
 public:
  // With an existing encoder this one writes a nested record into its buffer, starting with kPresent.
  explicit Encoder(Encoder* existingEncoder = nullptr);
  explicit Encoder(const IEncoder& record) { Add(record); }
  explicit Encoder(const std::derived_from<IEncoder> auto* record) { Add(record); }

  // Hands over the bytes; a nested encoder has none of its own.
  NullableBytes Encode();

  // Writes a bare varint and returns its length.
  std::size_t GetVarintBytes(std::uint64_t value);

  template <FixedInteger T>
  Encoder& Add(T value) {
    if constexpr (sizeof(T) == 1) {
      buffer().push_back(static_cast<std::uint8_t>(value));
    } else {
      AppendVarint(buffer(), VarintOf(value));
    }
    return *this;
  }
  Encoder& Add(std::same_as<bool> auto value) { return Add(static_cast<std::uint8_t>(value)); }
  Encoder& Add(std::same_as<float> auto value) { return Add(std::bit_cast<std::uint32_t>(value)); }
  Encoder& Add(std::same_as<double> auto value) { return Add(std::bit_cast<std::uint64_t>(value)); }
  Encoder& Add(std::same_as<char16_t> auto value) { return AddCharacter(value); }
  Encoder& Add(const Decimal& value);
  Encoder& Add(DateTime value) { return Add(value.ticks); }
  Encoder& Add(const Guid& value) { return Add(ByteSpan(value.bytes)); }
  Encoder& Add(ByteSpan value);
  Encoder& Add(std::string_view value) { return Add(AsBytes(value)); }
  Encoder& Add(const IEncoder& item);
  Encoder& Add(const IEncoder* item) { return item ? Add(*item) : Add(kNull); }

  template <class T>
  Encoder& Add(const std::optional<T>& value) {
    if (!value) return Add(kNull);
    const bool has_own_marker =
        TextLike<T> || BytesLike<T> || std::same_as<T, Guid> || std::derived_from<T, IEncoder>;
    if (!has_own_marker) Add(kPresent);
    return Add(*value);
  }

  // A collection: `f` writes each item through this encoder. An empty std::optional is the null collection.
  template <class Items, class ItemWriter>
  Encoder& Add(const Items& items, ItemWriter&& f) {
    if constexpr (Optional<Items>) {
      return items ? Add(*items, f) : Add(kNull);
    } else {
      const std::size_t start = OpenCollection();
      for (const auto& item : items) f(item);
      return CloseCollection(start);
    }
  }

  // The script-safe forms. An integer of more than 15 digits raises std::runtime_error.
  Encoder& JSAdd(FixedInteger auto value) { return JSAddInteger(static_cast<std::int64_t>(value)); }
  Encoder& JSAdd(std::floating_point auto value) { return JSAddDouble(value); }
  Encoder& JSAdd(std::same_as<bool> auto value) { return Add(value); }
  Encoder& JSAdd(const Decimal& value) { return JSAddDouble(value.ToDouble()); }
  Encoder& JSAdd(DateTime value);
  Encoder& JSAdd(std::string_view value);
  Encoder& JSAdd(NullableByteSpan value);
  Encoder& JSAdd(const IJSEncoder* item);

 private:
  Bytes& buffer() { return shared_ ? *shared_ : own_; }
  Encoder& AddCharacter(char16_t value);
  Encoder& JSAddInteger(std::int64_t value);
  Encoder& JSAddDouble(double value);
  std::size_t OpenCollection();
  Encoder& CloseCollection(std::size_t start);

  Bytes own_;
  Bytes* shared_ = nullptr;
};

// Reads in place; the bytes must outlive the decoder. At the end of the data the readers give zero, false
// or none. Bytes that cannot be what was asked for raise std::invalid_argument.
class Decoder {
 public:
  explicit Decoder(ByteSpan encoded) : source_{.body = encoded} {}

  // False when the data has ended.
  bool GetDigit(std::uint64_t& result);
  NullableBytes Read(std::uint64_t length);
  // Reads a marker: true unless it is kPresent.
  bool CheckNull();

  std::int64_t GetLong() { return DecodeZigZag(GetULong()); }
  std::int32_t GetInt() { return static_cast<std::int32_t>(GetLong()); }
  std::int16_t GetShort() { return static_cast<std::int16_t>(GetLong()); }
  std::uint64_t GetULong();
  std::uint32_t GetUInt() { return static_cast<std::uint32_t>(GetULong()); }
  std::uint16_t GetUShort() { return static_cast<std::uint16_t>(GetULong()); }
  std::uint8_t GetByte() { return NextByte().value_or(0); }
  std::int8_t GetSByte() { return static_cast<std::int8_t>(GetByte()); }
  bool GetBool() { return GetByte() == 1; }
  float GetFloat() { return std::bit_cast<float>(GetUInt()); }
  double GetDouble() { return std::bit_cast<double>(GetULong()); }
  Decimal GetDecimal();
  DateTime GetDateTime() { return DateTime::FromTicks(GetLong()); }
  char16_t GetChar();
  std::optional<std::string> GetString();
  NullableBytes GetByteArray();
  Guid GetGuid() { return Guid::FromBytes(GetByteArray().value_or(Bytes{})); }

  std::optional<std::int64_t> GetLong_NULL() { return Nullable(&Decoder::GetLong); }
  std::optional<std::int32_t> GetInt_NULL() { return Nullable(&Decoder::GetInt); }
  std::optional<std::int16_t> GetShort_NULL() { return Nullable(&Decoder::GetShort); }
  std::optional<std::uint64_t> GetULong_NULL() { return Nullable(&Decoder::GetULong); }
  std::optional<std::uint32_t> GetUInt_NULL() { return Nullable(&Decoder::GetUInt); }
  std::optional<std::uint16_t> GetUShort_NULL() { return Nullable(&Decoder::GetUShort); }
  std::optional<std::uint8_t> GetByte_NULL() { return Nullable(&Decoder::GetByte); }
  std::optional<std::int8_t> GetSByte_NULL() { return Nullable(&Decoder::GetSByte); }
  std::optional<bool> GetBool_NULL() { return Nullable(&Decoder::GetBool); }
  std::optional<float> GetFloat_NULL() { return Nullable(&Decoder::GetFloat); }
  std::optional<double> GetDouble_NULL() { return Nullable(&Decoder::GetDouble); }
  std::optional<Decimal> GetDecimal_NULL() { return Nullable(&Decoder::GetDecimal); }
  std::optional<DateTime> GetDateTime_NULL() { return Nullable(&Decoder::GetDateTime); }
  std::optional<char16_t> GetChar_NULL() { return Nullable(&Decoder::GetChar); }
  std::optional<Guid> GetGuid_NULL();

  std::int64_t JSGetLong() { return GetLong(); }
  double JSGetDouble();
  DateTime JSGetDate() { return DateTime::FromUnixMilliseconds(JSGetLong()); }
  // Unlike GetBool, true at the end of the data.
  bool JSGetBool() { return NextByte().value_or(1) == 1; }
  std::optional<std::string> JSGetString();
  NullableBytes JSGetByteArray();

  // Yields this decoder once for each item of a collection; the consumer reads exactly one item a step.
  // `isNullChecked` says that the caller has already taken the marker. A null collection has no items.
  Generator<Decoder> GetCollection(bool isNullChecked = false);

  // Adds what `fk` reads to a list or a set.
  template <class ItemReader, class Target>
  void GetCollection(ItemReader&& fk, Target& target, bool isNullChecked) {
    for (auto items = GetCollection(isNullChecked); items.MoveNext();) target.insert(target.end(), fk());
  }

  // Adds pairs to a dictionary; a key that is already there raises std::invalid_argument.
  template <class KeyReader, class ValueReader, class Target>
  void GetCollection(KeyReader&& fk, ValueReader&& fv, Target& target, bool isNullChecked) {
    for (auto items = GetCollection(isNullChecked); items.MoveNext();) {
      auto key = fk();
      if (!target.emplace(std::move(key), fv()).second) throw std::invalid_argument("The key is repeated.");
    }
  }

 private:
  // What is left of the data or of the open collection: a few displaced bytes, then bytes in place.
  struct Source {
    std::string head;
    ByteSpan body;

    std::size_t size() const { return head.size() + body.size(); }
    // Splits off the first `length` bytes.
    Source Take(std::uint64_t length);
  };

  std::optional<std::uint8_t> NextByte();

  template <class T>
  std::optional<T> Nullable(T (Decoder::*read)()) {
    std::uint64_t marker = 0;
    if (!GetDigit(marker) || marker == kNull) return std::nullopt;
    return (this->*read)();
  }

  Source source_;
};

}  // namespace quorvex::Kolvi
