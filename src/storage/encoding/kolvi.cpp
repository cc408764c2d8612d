#include "storage/encoding/kolvi.h"

#include "storage/encoding/string_processing.h"

namespace quorvex::Kolvi {
namespace {

constexpr std::uint8_t kMoreBit = 0x80;
constexpr std::uint8_t kGroupMask = 0x7F;
constexpr int kGroupBits = 7;
constexpr std::uint32_t kDecimalSign = 0x8000'0000;
constexpr int kDecimalScaleShift = 16;
constexpr std::int64_t kLargestScriptInteger = 999'999'999'999'999;

// None when `next_byte` runs out before the varint ends.
std::optional<std::uint64_t> ReadVarint(int size_bits, const auto& next_byte) {
  std::uint64_t value = 0;
  for (int shift = 0; const std::optional<std::uint8_t> byte = next_byte(); shift += kGroupBits) {
    if (shift > std::min(size_bits, 63)) throw std::out_of_range("Byte array is too large.");
    value |= static_cast<std::uint64_t>(*byte & kGroupMask) << shift;
    if (*byte < kMoreBit) return value;
  }
  return std::nullopt;
}

std::optional<std::uint8_t> TakeByte(ByteSpan& bytes) {
  if (bytes.empty()) return std::nullopt;
  const std::uint8_t byte = bytes.front();
  bytes = bytes.subspan(1);
  return byte;
}

std::int64_t RoundToMilliseconds(std::int64_t ticks) {
  const std::int64_t whole = ticks / kTicksPerMillisecond;
  const std::int64_t twice_rest = 2 * (ticks % kTicksPerMillisecond);
  const bool up = twice_rest > kTicksPerMillisecond || (twice_rest == kTicksPerMillisecond && whole % 2 == 1);
  return whole + up;
}

}  // namespace

void AppendVarint(Bytes& out, std::uint64_t value) {
  for (; value >= kMoreBit; value >>= kGroupBits) out.push_back(static_cast<std::uint8_t>(value) | kMoreBit);
  out.push_back(static_cast<std::uint8_t>(value));
}

std::uint64_t ToTarget(ByteSpan bytes, int sizeBites) {
  if (const auto value = ReadVarint(sizeBites, [&] { return TakeByte(bytes); })) return *value;
  throw std::invalid_argument("Cannot decode varint from byte array.");
}

std::uint32_t ToUInt32(ByteSpan bytes) { return static_cast<std::uint32_t>(ToTarget(bytes, 32)); }

Encoder::Encoder(Encoder* existingEncoder) : shared_(existingEncoder ? &existingEncoder->buffer() : nullptr) {
  if (shared_) Add(kPresent);
}

NullableBytes Encoder::Encode() {
  if (shared_) return std::nullopt;
  return std::exchange(own_, {});
}

std::size_t Encoder::GetVarintBytes(std::uint64_t value) {
  const std::size_t before = buffer().size();
  AppendVarint(buffer(), value);
  return buffer().size() - before;
}

Encoder& Encoder::Add(const Decimal& value) {
  value.Validate();
  for (const int shift : {0, 32, 64}) Add(static_cast<std::int32_t>(value.mantissa >> shift));
  const auto scale = static_cast<std::uint32_t>(value.scale) << kDecimalScaleShift;
  return Add(static_cast<std::int32_t>(value.negative ? scale | kDecimalSign : scale));
}

Encoder& Encoder::Add(ByteSpan value) {
  if (value.empty()) return Add(kEmpty);
  Add(kPresent).Add(value.size());
  Append(buffer(), value);
  return *this;
}

Encoder& Encoder::Add(const IEncoder& item) {
  item.KolviEncoder(this);
  return *this;
}

Encoder& Encoder::AddCharacter(char16_t value) { return Add(FromUtf16({&value, 1})); }

std::size_t Encoder::OpenCollection() {
  constexpr std::uint8_t kLengthPlaceholder = 0;
  return Add(kPresent).Add(kLengthPlaceholder).buffer().size();
}

// A length of several bytes overwrites the first bytes of the content, which move to its end.
Encoder& Encoder::CloseCollection(std::size_t start) {
  Bytes& bytes = buffer();
  const Bytes length = Kolvi::GetVarintBytes(bytes.size() - start);
  for (std::size_t i = 0; i + 1 < length.size(); ++i) bytes.push_back(bytes[start + i]);
  std::ranges::copy(length, &bytes[start - 1]);
  return *this;
}

Encoder& Encoder::JSAddInteger(std::int64_t value) {
  if (value < -kLargestScriptInteger || value > kLargestScriptInteger) {
    throw std::runtime_error(
        "Kolvi.Encoder.JSAdd(long) value is out of range -999999999999999...999999999999999 ");
  }
  return Add(value);
}

Encoder& Encoder::JSAddDouble(double value) {
  constexpr std::uint8_t kLittleEndian = 0;
  AppendLittleEndian(Add(kLittleEndian).buffer(), std::bit_cast<std::uint64_t>(value), sizeof(value));
  return *this;
}

Encoder& Encoder::JSAdd(DateTime value) {
  return JSAdd(RoundToMilliseconds(value.ToUniversalTime().ticks) -
               RoundToMilliseconds(DateTime::kUnixEpochTicks));
}

Encoder& Encoder::JSAdd(std::string_view value) {
  return Add(ToUtf16(value), [this](char16_t unit) { JSAddInteger(unit); });
}

Encoder& Encoder::JSAdd(NullableByteSpan value) {
  const ByteSpan bytes = value.value_or(ByteSpan{});
  Append(JSAdd(bytes.size()).buffer(), bytes);
  return *this;
}

Encoder& Encoder::JSAdd(const IJSEncoder* item) {
  if (!item) return Add(kNull);
  item->KolviJSEncoder(this);
  return *this;
}

Decoder::Source Decoder::Source::Take(std::uint64_t length) {
  if (length > size()) throw std::invalid_argument("The length runs past the end of the data.");
  Source taken{.head = head.substr(0, length)};
  head.erase(0, length);
  taken.body = body.first(length - taken.head.size());
  body = body.subspan(taken.body.size());
  return taken;
}

std::optional<std::uint8_t> Decoder::NextByte() {
  if (source_.head.empty()) return TakeByte(source_.body);
  return static_cast<std::uint8_t>(source_.Take(1).head.front());
}

bool Decoder::GetDigit(std::uint64_t& result) {
  const auto value = ReadVarint(64, [this] { return NextByte(); });
  result = value.value_or(0);
  return value.has_value();
}

NullableBytes Decoder::Read(std::uint64_t length) {
  if (source_.size() == 0) return std::nullopt;
  const Source taken = source_.Take(length);
  Bytes bytes = CopyBytes(AsBytes(taken.head));
  Append(bytes, taken.body);
  return bytes;
}

bool Decoder::CheckNull() {
  std::uint64_t marker = 0;
  return !GetDigit(marker) || marker != kPresent;
}

std::uint64_t Decoder::GetULong() {
  std::uint64_t value = 0;
  GetDigit(value);
  return value;
}

Decimal Decoder::GetDecimal() {
  Decimal value;
  for (const int shift : {0, 32, 64})
    value.mantissa |= Decimal::Mantissa{static_cast<std::uint32_t>(GetInt())} << shift;
  const auto flags = static_cast<std::uint32_t>(GetInt());
  if (static_cast<std::uint16_t>(flags) != 0) throw std::invalid_argument("The decimal has unknown flags.");
  value.negative = (flags & kDecimalSign) != 0;
  value.scale = static_cast<int>((flags & ~kDecimalSign) >> kDecimalScaleShift);
  value.Validate();
  return value;
}

char16_t Decoder::GetChar() {
  const std::u16string units = ToUtf16(GetString().value_or(""));
  if (units.empty()) throw std::invalid_argument("The text holds no character.");
  return units.front();
}

std::optional<std::string> Decoder::GetString() {
  return StringProcessing::UTF8_GetString(ViewOf(GetByteArray()));
}

NullableBytes Decoder::GetByteArray() {
  std::uint64_t marker = 0;
  if (!GetDigit(marker)) return std::nullopt;
  if (marker == kEmpty) return Bytes{};
  if (marker != kPresent) return std::nullopt;
  return Read(GetULong());
}

std::optional<Guid> Decoder::GetGuid_NULL() {
  if (const NullableBytes bytes = GetByteArray()) return Guid::FromBytes(*bytes);
  return std::nullopt;
}

double Decoder::JSGetDouble() {
  const NullableBytes form = Read(1 + sizeof(double));
  if (!form) return 0;
  const auto load = form->front() == 0 ? LoadLittleEndian : LoadBigEndian;
  return std::bit_cast<double>(load(form->data() + 1, sizeof(double)));
}

std::optional<std::string> Decoder::JSGetString() {
  if (CheckNull()) return std::nullopt;
  std::u16string units;
  GetCollection([this] { return static_cast<char16_t>(JSGetLong()); }, units, true);
  return FromUtf16(units);
}

NullableBytes Decoder::JSGetByteArray() {
  const std::int64_t length = JSGetLong();
  return length > 0 ? Read(static_cast<std::uint64_t>(length)) : std::nullopt;
}

Generator<Decoder> Decoder::GetCollection(bool isNullChecked) {
  if (!isNullChecked && CheckNull()) co_return;
  const std::size_t before_length = source_.size();
  const std::uint64_t length = GetULong();
  if (length == 0) co_return;
  const std::size_t displaced = before_length - source_.size() - 1;

  Source content = source_.Take(length);
  if (displaced > content.body.size()) throw std::invalid_argument("The collection's length is malformed.");
  content.head.insert(0, AsText(content.body.last(displaced)));
  content.body = content.body.first(content.body.size() - displaced);

  // However the walk ends, reading goes on behind the collection.
  struct Resume {
    Source& source;
    Source enclosing;
    ~Resume() { source = std::move(enclosing); }
  };
  const Resume resume{source_, source_};
  source_ = std::move(content);

  // A step that reads nothing would never reach the end.
  for (std::size_t left = SIZE_MAX; source_.size() > 0 && source_.size() < left;) {
    left = source_.size();
    co_yield *this;
  }
}

}  // namespace quorvex::Kolvi
