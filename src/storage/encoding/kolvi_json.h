#pragma once

// The JSON twin of the compact serializer: written and read by matching calls.
//
// This is not general JSON. Control characters are written raw, "\n" reads as "n", and the default dates
// count 100-nanosecond ticks. Never use it for text that another program writes or reads.

#include <ranges>

#include "storage/encoding/date_time.h"
#include "storage/encoding/decimal.h"
#include "storage/encoding/endian.h"
#include "storage/encoding/guid.h"
#include "storage/encoding/number_text.h"
#include "storage/encoding/sequence.h"
#include "storage/encoding/traits.h"

namespace quorvex::Kolvi {

struct JsonSettings {
  enum class DateTimeStyle { Default, ISO, EpochTime, Javascript };
  enum class JsonStringStyle { Default, Prettify };

  DateTimeStyle DateFormat = DateTimeStyle::Default;
  JsonStringStyle JsonStringFormat = JsonStringStyle::Default;
};

class JsonEncoder;

// A record that adds its own properties.
class IJsonEncoder {
 public:
  virtual ~IJsonEncoder() = default;
  virtual void KolviJsonEncode(JsonEncoder& encoder) const = 0;
};

// Builds one JSON object. Every Add returns the encoder, so calls chain.
class JsonEncoder {
 public:
  explicit JsonEncoder(JsonSettings settings = {}) : settings_(settings) {}
  // The record's properties become the top-level ones.
  explicit JsonEncoder(const IJsonEncoder& record, JsonSettings settings = {});

  // A value without a name: a scalar, text, byte array or record, an optional or a pointer to one of these,
  // or a list or dictionary of functions that each write one value.
  template <class T>
  JsonEncoder& Add(const T& value) {
    if (IsNull(value)) {
      AddNull();
    } else if constexpr (TextLike<T>) {
      AddStr(value);
    } else if constexpr (Optional<T> || std::is_pointer_v<T>) {
      Add(*value);
    } else if constexpr (FixedInteger<T>) {
      text_ += std::to_string(value);
    } else if constexpr (std::ranges::range<T> && !BytesLike<T>) {
      Add(value, [](const auto& write) { write(); });
    } else {
      Write(value);
    }
    return *this;
  }

  // A property. A null value and the smallest date write nothing at all; an empty name is left out.
  template <class T>
  JsonEncoder& Add(std::string_view propertyName, const T& value) {
    return BeginProperty(propertyName, IsNull(value) || IsZeroDate(value)) ? Add(value) : *this;
  }

  // An array, or an object when the items are pairs. `f` writes each item, or each pair's value.
  template <class Items, class Writer>
  requires(!TextLike<Items>) JsonEncoder& Add(const Items& items, const Writer& f) {
    if constexpr (Optional<Items>) {
      items ? void(Add(*items, f)) : AddNull();
    } else if constexpr (requires(std::ranges::range_value_t<Items> pair) { pair.second; }) {
      AddContainer('{', '}', items, [&](const auto& pair) {
        AddProp(KeyText(pair.first));
        f(pair.second);
      });
    } else {
      AddContainer('[', ']', items, f);
    }
    return *this;
  }

  template <class Items, class Writer>
  JsonEncoder& Add(std::string_view propertyName, const Items& items, const Writer& f) {
    return BeginProperty(propertyName, IsNull(items)) ? Add(items, f) : *this;
  }

  void AddProp(std::string_view str);
  void AddStr(std::string_view str);
  void AddNull() { text_ += "null"; }
  void AppendDateTime(DateTime dt);

  // The first call closes the object; later Add calls change nothing.
  const std::string& GetJSON();
  // Makes `style` this encoder's format from now on.
  const std::string& GetJSON(JsonSettings::JsonStringStyle style);
  const std::string& Prettify();

 private:
  template <class T>
  static bool IsNull(const T& value) {
    if constexpr (Optional<T> || std::is_pointer_v<T>) return !value;
    return false;
  }

  template <class T>
  static bool IsZeroDate(const T& value) {
    if constexpr (OneOf<T, DateTime, std::optional<DateTime>>) return value == DateTime{};
    return false;
  }

  template <class T>
  static std::string KeyText(const T& key) {
    if constexpr (TextLike<T>) {
      return std::string(key);
    } else if constexpr (FixedInteger<T>) {
      return std::to_string(key);
    } else if constexpr (std::floating_point<T>) {
      return NumberText(key);
    } else {
      return key.ToString();
    }
  }

  void AddContainer(char open, char close, const auto& items, const auto& write) {
    Mark(open);
    for (const auto& item : items) {
      if (last_mark_ == '}' || last_mark_ == ']') Mark(',');
      write(item);
      last_mark_ = '}';
    }
    Mark(close);
  }

  static std::string NumberText(float value);
  static std::string NumberText(double value);
  bool BeginProperty(std::string_view name, bool omitted);
  void Mark(char mark) { text_ += last_mark_ = mark; }
  const std::string& Finish();

  void Write(bool value) { text_ += value ? "true" : "false"; }
  void Write(float value) { text_ += NumberText(value); }
  void Write(double value) { text_ += NumberText(value); }
  void Write(const Decimal& value) { text_ += value.ToString(); }
  void Write(char16_t value);
  void Write(ByteSpan value);
  void Write(const Guid& value) { AddStr(value.ToString()); }
  void Write(TimeSpan value) { AddStr(value.ToString()); }
  void Write(DateTime value) { AppendDateTime(value); }
  void Write(const IJsonEncoder& record);

  JsonSettings settings_;
  std::string text_ = "{";
  char last_mark_ = '{';  // Decides whether a comma is due.
  std::optional<std::string> finished_;
  std::optional<std::string> prettified_;
};

// Scans such a text once, front to back. A malformed value raises std::invalid_argument, and a number that
// does not fit std::overflow_error.
class JsonDecoder {
 public:
  explicit JsonDecoder(std::string encoded, JsonSettings settings = {})
      : encoded_(std::move(encoded)), settings_(settings) {}

  // True, and moves past it, when the next value is null.
  bool CheckNull();
  // The raw text of a value; none when `checkNull` is set and the value is null.
  std::optional<std::string> GetNumber(bool checkNull);
  std::optional<std::string> GetBoolean(bool checkNull) { return GetNumber(checkNull); }
  std::optional<std::string> GetStr(bool checkNull = true);
  void SkipValue();
  void SkipDelimiter();

  std::int64_t GetLong() { return ParseNumber<std::int64_t>(*GetNumber(false)); }
  std::int32_t GetInt() { return ParseNumber<std::int32_t>(*GetNumber(false)); }
  std::int16_t GetShort() { return ParseNumber<std::int16_t>(*GetNumber(false)); }
  std::uint64_t GetULong() { return ParseNumber<std::uint64_t>(*GetNumber(false)); }
  std::uint32_t GetUInt() { return ParseNumber<std::uint32_t>(*GetNumber(false)); }
  std::uint16_t GetUShort() { return ParseNumber<std::uint16_t>(*GetNumber(false)); }
  std::uint8_t GetByte() { return ParseNumber<std::uint8_t>(*GetNumber(false)); }
  std::int8_t GetSByte() { return ParseNumber<std::int8_t>(*GetNumber(false)); }
  float GetFloat() { return ParseNumber<float>(*GetNumber(false)); }
  double GetDouble() { return ParseNumber<double>(*GetNumber(false)); }
  Decimal GetDecimal() { return Decimal::Parse(*GetNumber(false)); }
  bool GetBool();
  char16_t GetChar();
  std::optional<std::string> GetString() { return GetStr(true); }
  NullableBytes GetByteArray();
  Guid GetGuid() { return Guid::Parse(*GetStr(false)); }
  DateTime GetDateTime();
  TimeSpan GetTimeSpan();

  std::optional<std::int64_t> GetLong_NULL() { return Nullable(&JsonDecoder::GetLong); }
  std::optional<std::int32_t> GetInt_NULL() { return Nullable(&JsonDecoder::GetInt); }
  std::optional<std::int16_t> GetShort_NULL() { return Nullable(&JsonDecoder::GetShort); }
  std::optional<std::uint64_t> GetULong_NULL() { return Nullable(&JsonDecoder::GetULong); }
  std::optional<std::uint32_t> GetUInt_NULL() { return Nullable(&JsonDecoder::GetUInt); }
  std::optional<std::uint16_t> GetUShort_NULL() { return Nullable(&JsonDecoder::GetUShort); }
  std::optional<std::uint8_t> GetByte_NULL() { return Nullable(&JsonDecoder::GetByte); }
  std::optional<std::int8_t> GetSByte_NULL() { return Nullable(&JsonDecoder::GetSByte); }
  std::optional<bool> GetBool_NULL() { return Nullable(&JsonDecoder::GetBool); }
  std::optional<float> GetFloat_NULL() { return Nullable(&JsonDecoder::GetFloat); }
  std::optional<double> GetDouble_NULL() { return Nullable(&JsonDecoder::GetDouble); }
  std::optional<Decimal> GetDecimal_NULL() { return Nullable(&JsonDecoder::GetDecimal); }
  std::optional<DateTime> GetDateTime_NULL() { return Nullable(&JsonDecoder::GetDateTime); }
  std::optional<char16_t> GetChar_NULL() { return Nullable(&JsonDecoder::GetChar); }
  std::optional<Guid> GetGuid_NULL() { return Nullable(&JsonDecoder::GetGuid); }

  // Steps through an array, yielding each item's index; the consumer reads or skips the item.
  Generator<std::size_t> GetList(bool checkNull = true) { return Walk('[', ']', checkNull); }

  // Steps through an object, yielding each name as a K; the consumer reads or skips the value.
  template <class K = std::string>
  Generator<K> GetDictionary(bool checkNull = true) {
    for (auto steps = Walk('{', '}', checkNull); steps.MoveNext();) {
      std::string name = *GetStr(false);
      SkipDelimiter();
      if constexpr (std::is_arithmetic_v<K>) {
        co_yield ParseNumber<K>(name);
      } else if constexpr (std::same_as<K, std::string>) {
        co_yield name;
      } else {
        co_yield K::Parse(name);
      }
    }
  }

 private:
  template <class T>
  std::optional<T> Nullable(T (JsonDecoder::*read)()) {
    if (CheckNull()) return std::nullopt;
    return (this->*read)();
  }

  bool AtEnd() const { return position_ >= encoded_.size(); }
  void SkipAll(std::string_view characters);
  void SkipTo(std::string_view characters);
  // Moves past the first of `characters` and returns it; zero at the end of the text.
  char SkipPast(std::string_view characters);
  Generator<std::size_t> Walk(char open, char close, bool check_null);

  std::string encoded_;
  JsonSettings settings_;
  std::size_t position_ = 0;
};

}  // namespace quorvex::Kolvi
