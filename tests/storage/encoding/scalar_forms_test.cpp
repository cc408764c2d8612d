/*
 * Checks the fixed-size byte forms of scalars, which are made so that comparing bytes puts values
 * in their own order, and the conversion of keys and values built on them. Known byte strings fix
 * the layout, and random pairs then test order and reading back for integers, floats and decimals.
 * Application types pass through process-wide serializer slots that have to be filled first. Index
 * keys join such forms behind a region number.
 */
#include "storage/encoding/scalar_forms.h"

#include <cmath>
#include <random>

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "storage/encoding/index_key.h"
#include "storage/encoding/protobuf_extension.h"
#include "storage/storage_matchers.h"

namespace quorvex {
namespace {

using namespace BytesProcessing;
using namespace DataTypesConvertor;

// Compares with ==, so minus zero passes when it reads back as plain zero.
template <class T>
void ExpectForm(const T& value, const std::string& hex) {
  EXPECT_EQ(ToForm(value), Hex(hex)) << hex;
  EXPECT_TRUE(Form<T>::Read(Hex(hex)) == value) << hex;
}

TEST(ScalarForms, KnownBytes) {
  // The first byte carries the decimal exponent and the rest seven digits: 0F4240 is 1,000,000 for
  // 1.000000, and 0.5 below has 4C4B40, or 5,000,000, with an exponent byte one lower.
  ExpectForm(1.0F, "AD 0F 42 40");
  ExpectForm(0.5F, "AC 4C 4B 40");
  // For negatives the digit bytes are complemented, 0F4240 to F0BDBF, and the exponent byte runs
  // the other way: 26 for -1 sorts before 27 for -0.5.
  ExpectForm(-1.0F, "26 F0 BD BF");
  ExpectForm(-0.5F, "27 B3 B4 BF");
  ExpectForm(-0.0F, "AD 00 00 00");
  // Doubles work alike with two exponent bytes and sixteen digits: 038D7EA4C68000 is 10^15.
  ExpectForm(1.0, "81 44 03 8D 7E A4 C6 80 00");
  ExpectForm(0.5, "81 43 11 C3 79 37 E0 80 00");
  ExpectForm(-1.0, "01 34 FC 72 81 5B 39 7F FF");
  ExpectForm(0.0, "81 44 00 00 00 00 00 00 00");
  ExpectForm(Decimal::Parse("1"), "DE 03 3B 2E 3C 9F D0 80 3C E8 00 00 00 00 01");
  // 1 and 1.0 differ only in the last byte, 01 against 22. They are therefore two different keys,
  // and the scale survives reading back.
  ExpectForm(Decimal::Parse("1.0"), "DE 03 3B 2E 3C 9F D0 80 3C E8 00 00 00 00 22");
  ExpectForm(Decimal::Parse("0.5"), "9D 10 27 E7 2F 1F 12 81 30 88 00 00 00 00 21");
  ExpectForm(Decimal::Parse("-1"), "21 FC C4 D1 C3 60 2F 7F C3 17 FF FF FF F8 01");
  ExpectForm(Decimal{}, "9D 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  ExpectForm(Decimal{Decimal::kMaxMantissa}, "FA 19 99 99 99 99 99 99 99 99 99 99 99 28 1D");
  // 01 marks a value, and the sign bit of the number is flipped so that negatives sort before
  // positives. Null is all zeros and so sorts before every number.
  ExpectForm(std::optional(7), "01 80 00 00 07");
  ExpectForm(std::optional<int>(), "00 00 00 00 00");
  ExpectForm(std::optional<bool>(), "02");
  ExpectForm(std::int16_t{-2}, "7F FE");
  ExpectForm(u'A', "41 00");
  ExpectForm(DateTime::FromCalendar(1970, 1, 1), "08 9F 7F F5 F7 B5 80 00");

  // The little-endian form flips the sign bit as well, which puts the 80 last.
  EXPECT_EQ(To_5_bytes_array_LittleEndian(std::optional(7)), Hex("01 07 00 00 80"));
  EXPECT_EQ(To_Int32_LittleEndian_NULL(Hex("01 07 00 00 80")), 7);
  EXPECT_EQ(To_15_bytes_array_BigEndian(Decimal{999'999'999'999'999}).back(), 16);
}

TEST(ScalarForms, OddAndExtremeInput) {
  // The marker need not be 01 for a value to be read. One byte too many, however, gives null, and
  // the form without a marker throws when a byte is missing.
  EXPECT_EQ(To_Int32_BigEndian_NULL(Hex("FF 80 00 00 07")), 7);
  EXPECT_EQ(To_Int32_BigEndian_NULL(Hex("01 80 00 00 07 00")), std::nullopt);
  EXPECT_THROW(To_Int32_BigEndian(Hex("80 00 00")), std::out_of_range);
  // These ticks lie far beyond the end of the year 9999.
  EXPECT_THROW(To_DateTime(Bytes(8, 0x7F)), std::out_of_range);
  // NaN is neither below nor above any number, so it can have no place in an ordered form.
  EXPECT_THROW(ToForm(std::nan("")), std::invalid_argument);
  using Limits = std::numeric_limits<double>;
  for (const double value : {Limits::max(), Limits::lowest(), Limits::denorm_min()}) {
    EXPECT_EQ(To_Double_BigEndian(ToForm(value)), value);
  }
}

// Forms that keep few digits may tie, but never turn an order round; reading back keeps the key.
void ExpectOrderKept(const auto& draw, const auto& as_number) {
  for (int i = 0; i < 5000; ++i) {
    auto low = draw();
    auto high = draw();
    // After the swap low is not above high, so the bytes must compare the same way. An equal form
    // is allowed.
    if (as_number(high) < as_number(low)) std::swap(low, high);
    ASSERT_LE(ToForm(low), ToForm(high)) << as_number(low) << " " << as_number(high);
    const auto expected = static_cast<double>(as_number(low));
    // The tolerance is one millionth of the value, which makes it zero for zero. A failed
    // assertion leaves only this helper, so the caller still goes on to its next kind of value.
    ASSERT_NEAR(as_number(FromForm<decltype(low)>(ToForm(low))), expected, std::abs(expected) * 1e-6);
  }
}

TEST(ScalarForms, KeepOrderOnRandomValues) {
  std::mt19937_64 random(1);
  const auto real = [&](int exponents) {
    // Drawing the exponent evenly spreads the values over all magnitudes; drawing the number
    // itself would give almost nothing but huge ones.
    const double size = std::pow(10, std::uniform_real_distribution<>(-exponents, exponents)(random));
    return random() % 2 ? size : -size;
  };
  // % binds tighter than >>, so the shift is 0 to 63 bits and small numbers come up as often as
  // large ones.
  ExpectOrderKept([&] { return static_cast<std::int64_t>(random()) >> random() % 64; }, std::identity());
  ExpectOrderKept([&] { return static_cast<std::uint16_t>(random()); }, std::identity());
  ExpectOrderKept([&] { return real(300); }, std::identity());
  ExpectOrderKept([&] { return static_cast<float>(real(37)); }, std::identity());
  ExpectOrderKept(
      [&] {
        // 64 and 32 random bits make the 96 bits of a full mantissa, and the shift leaves at least
        // 17 of them. Setting the lowest bit below keeps it from being zero.
        const Decimal::Mantissa bits = (Decimal::Mantissa{random()} << 32 | random() >> 32) >> random() % 80;
        return Decimal{bits | 1, static_cast<int>(random() % 29), random() % 2 == 0};
      },
      [](const Decimal& value) { return value.ToDouble(); });
}

TEST(Decimal, ParsesAndPrints) {
  // Only 28 decimals are kept, and a tie goes to the even digit, so a final 25 becomes 2. The last
  // case rounds up to the largest mantissa, 2^96 - 1; one more than that overflows below.
  const std::pair<const char*, const char*> cases[] = {
      {"1.50", "1.50"},
      {"-.05", "-0.05"},
      {"1.5e3", "1500"},
      {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
      {"79228162514264337593543950334.9", "79228162514264337593543950335"}};
  for (const auto& [text, printed] : cases) EXPECT_EQ(Decimal::Parse(text).ToString(), printed);
  EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), std::overflow_error);
  EXPECT_THROW(Decimal::Parse("1.2.3"), std::invalid_argument);
}

enum class Colour : std::uint8_t { kGreen = 3 };

TEST(Conversion, KeysValuesAndNulls) {
  EXPECT_EQ(ConvertKey(Colour::kGreen), Hex("03"));
  EXPECT_EQ(ConvertBack<Colour>(Hex("03")), Colour::kGreen);
  EXPECT_EQ(ConvertKey("A"), Hex("41"));
  // UTF-16 with the low byte first. The emoji takes the pair D83D DE00, and half a pair, as in the
  // next line, reads back as the replacement character.
  EXPECT_EQ(ConvertKey(DbUnicode("A😀")), Hex("41 00 3D D8 00 DE"));
  EXPECT_EQ(ConvertBack<DbUnicode>(Hex("3D D8 00 DE 3D D8")).Get(), "😀\uFFFD");
  EXPECT_EQ(ConvertKey(DbAscii("é!")), Hex("3F 21"));
  // The first three groups of a Guid are stored low byte first, the remaining eight bytes as they
  // are written.
  EXPECT_EQ(ConvertKey(Guid::Parse("00112233-4455-6677-8899-aabbccddeeff")),
            Hex("33221100 5544 7766 8899AABBCCDDEEFF"));
  EXPECT_EQ(ConvertValue(std::optional(7)), Hex("01 80 00 00 07"));

  EXPECT_EQ(ConvertValue(std::optional<int>()), std::nullopt);
  EXPECT_EQ(ConvertKey(std::optional<int>()), std::nullopt);
  // Empty and null stay apart in both directions: an empty text is a key of no bytes, not a
  // missing key.
  EXPECT_EQ(ConvertKey(std::optional<std::string>("")), Bytes{});
  EXPECT_EQ(ConvertBack<std::optional<std::string>>(Bytes{}), "");
  EXPECT_EQ(ConvertBack<std::optional<std::string>>(std::nullopt), std::nullopt);

  // An absent optional int passes as a null key above, but one that holds a value is refused.
  EXPECT_CODE(ConvertKey(std::optional(5)), UNSUPPORTED_DATATYPE);
  EXPECT_CODE(ConvertValue(std::any(5)), UNSUPPORTED_DATATYPE);
  EXPECT_EQ(MessageOf([] { ConvertKey(true); }), "Unsupported data type \"bool\"!");
}

struct Pet {
  std::string name;
};

TEST(Conversion, ApplicationTypesGoThroughTheSlots) {
  // These three checks need the slots to be still empty, so they come before anything is
  // registered.
  EXPECT_CODE(ConvertValue(Pet{"Rex"}), UNSUPPORTED_DATATYPE);
  EXPECT_CODE(DbCustomSerializer(Pet{"Rex"}), CUSTOM_SERIALIZATION_ERROR);
  EXPECT_CODE(ConvertBack<DbCustomSerializer<Pet>>(Hex("41")).Get(), CUSTOM_DESERIALIZATION_ERROR);

  ProtobufExtension::Register<Pet>([](const Pet& pet, auto& out) { out.add_string(1, pet.name); },
                                   [](auto& in) { return in.next(1) ? Pet{in.get_string()} : Pet{}; });
  ProtobufExtension::Install();
  CustomSerializator::Serializator = [](const std::any& pet) { return std::any_cast<Pet>(pet).name; };
  CustomSerializator::Deserializator = [](const std::string& name, std::type_index) { return Pet{name}; };

  // 0A is protobuf's tag for field 1 with a length in front, 03 the length, and the rest is "Rex".
  // DbCustomSerializer below writes the text without any frame.
  EXPECT_EQ(ConvertValue(Pet{"Rex"}), Hex("0A 03 52 65 78"));
  EXPECT_EQ(ConvertBack<Pet>(Hex("0A 03 52 65 78")).name, "Rex");
  EXPECT_CODE(ConvertKey(Pet{"Rex"}), UNSUPPORTED_DATATYPE);
  EXPECT_EQ(ConvertValue(DbCustomSerializer(Pet{"Rex"})), Hex("52 65 78"));
  EXPECT_EQ(ConvertBack<DbCustomSerializer<Pet>>(Hex("41")).Get().name, "A");

  // The slots are shared by the whole process, so they are emptied again for whatever runs next.
  CustomSerializator::Serializator = nullptr;
  CustomSerializator::Deserializator = nullptr;
  CustomSerializator::ByteArraySerializator = nullptr;
  CustomSerializator::ByteArrayDeSerializator = nullptr;
}

TEST(IndexKey, JoinsParts) {
  EXPECT_EQ(ToIndex(2, 7), Hex("02 80 00 00 07"));
  // The region takes one byte and the other parts follow without separators, so a reader must know
  // their types and lengths.
  EXPECT_EQ(ToIndex(3, std::int64_t{5}, Hex("AB CD"), "x"), Hex("03 8000000000000005 ABCD 78"));
  EXPECT_EQ(ToIndex(1), Hex("01"));
  // One null part makes the whole result null.
  EXPECT_EQ(ToBytes(std::nullopt, 1), std::nullopt);
  EXPECT_EQ(MessageOf([] { ToIndex(256, 1); }), "QuorvexIndex: 1-255 is an allowed index region!");
}

}  // namespace
}  // namespace quorvex
