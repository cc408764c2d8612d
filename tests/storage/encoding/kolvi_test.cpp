/*
 * Pins down the Kolvi binary and JSON formats by exact bytes and by reading values back. Scalars
 * are written by an Encoder and read by a Decoder, in the same order, since a reader has to know
 * which getter comes next. Records and collections nest inside the same stream through callbacks.
 * The codec functions cover dictionary and list layouts of their own, and the JSON tests do the
 * same work with JsonEncoder and JsonDecoder. Stored data depends on these bytes, so a changed
 * expectation means a changed format.
 */
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "storage/encoding/kolvi_codecs.h"
#include "storage/encoding/kolvi_json.h"
#include "storage/encoding/ordered_map.h"
#include "storage/storage_matchers.h"

namespace quorvex::Kolvi {
namespace {

// Checks both directions against one hex text. The getter is passed as a member pointer because
// its result may differ from T: a string literal, for one, comes back as an optional string.
template <class T, class Result>
void ExpectForm(const T& value, Result (Decoder::*read)(), const std::string& hex) {
  const Bytes form = Hex(hex);
  EXPECT_EQ(Encoder().Add(value).Encode(), form) << hex;
  EXPECT_TRUE((Decoder(form).*read)() == value) << hex;
}

TEST(Kolvi, KnownBytes) {
  // Seven bits go into each byte, lowest first, with the top bit set while more follow: 300 is 2 *
  // 128 + 44, so 2C with the top bit gives AC, then 02.
  ExpectForm(300U, &Decoder::GetUInt, "AC 02");
  // Signed numbers are zigzagged first, so small negatives stay short: -300 becomes 599, which is
  // 4 * 128 + 87 and gives D7 04.
  ExpectForm(-300, &Decoder::GetInt, "D7 04");
  ExpectForm(INT64_MIN, &Decoder::GetLong, "FF FF FF FF FF FF FF FF FF 01");
  ExpectForm(std::int8_t{-1}, &Decoder::GetSByte, "FF");
  // The float's bit pattern, 3F800000, is written as an unsigned number in the same seven-bit
  // steps.
  ExpectForm(1.0F, &Decoder::GetFloat, "80 80 80 FC 03");
  ExpectForm(-2.5, &Decoder::GetDouble, "80 80 80 80 80 80 80 82 C0 01");
  // Four signed numbers: 15 zigzags to 30, or 1E, then come two zero words, then the scale 1
  // shifted up by 16 bits, 65536, which zigzags to 131072 and gives 80 80 08.
  ExpectForm(Decimal::Parse("1.5"), &Decoder::GetDecimal, "1E 00 00 80 80 08");
  ExpectForm(DateTime::FromCalendar(2024, 1, 1), &Decoder::GetDateTime, "80 80 86 90 93 97 85 DC 11");
  // The first byte is a marker: 00 means that a length and the content follow, 02 an empty text,
  // 01 null. A char is written like a text of one letter.
  ExpectForm("abc", &Decoder::GetString, "00 03 61 62 63");
  ExpectForm("", &Decoder::GetString, "02");
  ExpectForm(NullableBytes(), &Decoder::GetByteArray, "01");
  ExpectForm(u'A', &Decoder::GetChar, "00 01 41");
  ExpectForm(std::optional(5), &Decoder::GetInt_NULL, "00 0A");
  ExpectForm(std::optional(Guid{}), &Decoder::GetGuid_NULL, "00 10" + std::string(32, '0'));
}

struct Age : IEncoder, IJsonEncoder {
  // Passing the existing encoder on lets a record write into the stream of the record around it;
  // with null it starts a stream of its own.
  Encoder KolviEncoder(Encoder* existingEncoder = nullptr) const override {
    Encoder encoder(existingEncoder);
    encoder.Add(5);
    return encoder;
  }
  void KolviJsonEncode(JsonEncoder& encoder) const override { encoder.Add("d", "x y"); }
};

TEST(Kolvi, NestedRecordsCarryAMarker) {
  // A record encoded by itself has no marker. Inside another encoder it gets 00 in front, and an
  // absent one is just 01.
  EXPECT_EQ(Age().KolviEncoder().Encode(), Hex("0A"));
  EXPECT_EQ(Encoder(Age()).Add(std::optional<Age>()).Encode(), Hex("00 0A 01"));
  EXPECT_EQ(Encoder(static_cast<const Age*>(nullptr)).Encode(), Hex("01"));
}

TEST(Kolvi, EndOfDataAndDamage) {
  Decoder ended({});
  // Reading past the end gives default values and does not throw. Note that JSGetBool then yields
  // true where GetBool yields false.
  EXPECT_EQ(ended.GetLong(), 0);
  EXPECT_FALSE(ended.GetBool());
  EXPECT_TRUE(ended.JSGetBool());
  EXPECT_EQ(ended.GetString(), std::nullopt);
  EXPECT_TRUE(Decoder(Hex("02 0A")).CheckNull());
  EXPECT_EQ(Decoder(Hex("02 0A")).GetInt_NULL(), 5);
  // The length claims 2^35 - 1 bytes while a single byte follows, so it must be checked against
  // the data before anything is copied.
  EXPECT_THROW(Decoder(Hex("00 FF FF FF FF 7F 01")).GetByteArray(), std::invalid_argument);
  // All eleven bytes say that more follow, but a 64-bit number takes at most ten. The next check
  // is the 32-bit case, where five is the limit.
  EXPECT_THROW(Decoder(Bytes(11, 0x80)).GetLong(), std::out_of_range);
  EXPECT_EQ(MessageOf([] { ToUInt32(Hex("80 80 80 80 80 01")); }), "Byte array is too large.");
}

TEST(Kolvi, ScriptSafeForms) {
  const std::string text = std::string(100, 'z') + "😀";
  DateTime moment = DateTime::FromUnixMilliseconds(2);
  // Half a millisecond is added and must be gone after reading, because the script form of a date
  // keeps whole milliseconds.
  moment.ticks += kTicksPerMillisecond / 2;
  const Bytes bytes = *Encoder().JSAdd(1.5F).JSAdd(text).JSAdd(moment).JSAdd(Hex("AA")).Encode();
  Decoder in(bytes);
  EXPECT_EQ(in.JSGetDouble(), 1.5);
  EXPECT_EQ(in.JSGetString(), text);
  EXPECT_EQ(in.JSGetDate(), DateTime::FromUnixMilliseconds(2));
  EXPECT_EQ(in.JSGetByteArray(), Hex("AA"));
  // 10^15 is refused although a double could hold it exactly, so the limit lies below 2^53.
  EXPECT_THROW(Encoder().JSAdd(1'000'000'000'000'000), std::runtime_error);
}

TEST(KolviCollections, LongLengthsDisplaceTheFirstBytes) {
  Bytes items(150);
  std::iota(items.begin(), items.end(), 0);
  Encoder out;
  // The length 150 needs two bytes, 96 01, where one was set aside. The second takes the place of
  // the first item, and that item, 0, moves to the end of the data.
  Bytes expected = Hex("00 96 01");
  Append(expected, ByteSpan(items).subspan(1));
  expected.push_back(0);
  EXPECT_EQ(out.Add(items, [&](std::uint8_t item) { out.Add(item); }).Encode(), expected);
}

TEST(KolviCollections, NestedCollectionsOfEverySizeReadBack) {
  std::mt19937 random(3);
  // The larger sizes lie around 127, 16,383 and 2,097,151, where a length in seven-bit steps grows
  // by a byte and more bytes have to be displaced.
  for (const std::size_t size : {0, 1, 120, 126, 16'380, 2'100'000}) {
    std::vector<std::vector<Bytes>> lists = {{Bytes(size), Hex("01")}, {}, {Hex("02 03")}};
    for (auto& byte : lists[0][0]) byte = static_cast<std::uint8_t>(random());
    Encoder out;
    out.Add(lists, [&](const auto& list) { out.Add(list, [&](const Bytes& item) { out.Add(item); }); });
    // The 77 after the collection shows that the reader stops exactly at its end, displaced bytes
    // included.
    const Bytes bytes = *out.Add(77).Encode();

    Decoder in(bytes);
    std::vector<std::vector<Bytes>> read;
    for (Decoder& item : in.GetCollection()) {
      // The callback reads through the outer decoder while item drives the loop, so both have to
      // advance over the same data.
      item.GetCollection([&] { return in.GetByteArray().value(); }, read.emplace_back(), false);
    }
    EXPECT_TRUE(read == lists) << size;
    EXPECT_EQ(in.GetInt(), 77);
  }
}

TEST(KolviCodecs, KnownBytesAndBack) {
  // The larger key comes first because an OrderedMap keeps the order of insertion, and the bytes
  // must follow it.
  const OrderedMap<std::uint32_t, NullableBytes> numbered = {{UINT32_MAX, Hex("AA BB")}, {300, std::nullopt}};
  const Bytes encoded = Hex("FF FF FF FF 0F 02 AA BB AC 02 00");
  EXPECT_EQ(Encode_DICT_PROTO_UINT_BYTEARRAY(numbered), encoded);
  OrderedMap<std::uint32_t, NullableBytes> decoded;
  Decode_DICT_PROTO_UINT_BYTEARRAY(encoded, decoded);
  // Key 7 claims five bytes but has one. The broken entry is dropped quietly and the entries read
  // before stay as they were.
  Decode_DICT_PROTO_UINT_BYTEARRAY(Hex("07 05 AA"), decoded);
  EXPECT_EQ(decoded, numbered);
  // Decoding adds to the map it is given, so a second pass meets its own keys and throws.
  EXPECT_THROW(Decode_DICT_PROTO_UINT_BYTEARRAY(encoded, decoded), std::invalid_argument);

  const std::map<std::string, std::set<std::uint32_t>> sets = {{"ab", {1, 300}}};
  // The 02 after "ab" counts the two members of the set, not the three bytes they take.
  EXPECT_EQ(Encode_DICT_PROTO_STRING_UINTHASHSET(sets), Hex("02 61 62 02 01 AC 02"));
  std::map<std::string, std::set<std::uint32_t>> sets_back;
  const auto gzip = eCompressionMethod::Gzip;
  Decode_DICT_PROTO_STRING_UINTHASHSET(Encode_DICT_PROTO_STRING_UINTHASHSET(sets, gzip), sets_back, gzip);
  EXPECT_EQ(sets_back, sets);

  std::map<std::string, std::vector<NullableBytes>> lists;
  Decode_DICT_PROTO_STRING_BYTEARRAYHASHSET(Hex("01 6B 03 00 02 01 02 00"), lists);
  // Both zero lengths look alike in the bytes. The first reads as an empty array, while the one
  // that ends the data reads as null.
  EXPECT_THAT(lists["k"], testing::ElementsAre(Bytes{}, Hex("01 02"), std::nullopt));
  EXPECT_EQ(Encode_DICT_PROTO_STRING_BYTEARRAYHASHSET(lists), Hex("01 6B 03 00 02 01 02 00"));
  EXPECT_EQ(Encode_PROTO_ListByteArray(lists["k"]), Hex("0A 00 0A 02 01 02 0A 00"));
  EXPECT_EQ(Decode_PROTO_ListByteArray(Hex("0A 02 01 02 0A 00")), (std::vector{Hex("01 02"), Bytes{}}));
}

TEST(KolviJson, WritesAndPrettifies) {
  JsonEncoder out;
  // An absent optional and a default DateTime leave no trace in the output, not even their names.
  out.Add("a", 1).Add("none", std::optional<int>()).Add("never", DateTime{});
  out.Add("b", std::vector{1, 2}, [&](int item) { out.Add(item); }).Add("c", Age());
  EXPECT_EQ(out.GetJSON(), R"({"a":1,"b":[1,2],"c":{"d":"x y"}})");
  // GetJSON has closed the text, so the late entry is ignored and Prettify shows the same content
  // as before.
  EXPECT_EQ(out.Add("late", 1).Prettify(),
            "{\n\t\"a\":1,\n\t\"b\":\n\t[\n\t\t1,\n\t\t2\n\t],\n\t\"c\":\n\t{\n\t\t\"d\":\"x y\"\n\t}\n}");
}

TEST(KolviJson, ValuesReadBack) {
  const DateTime date = DateTime::FromCalendar(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  // 61 seconds print as 01:01, and the 5 ticks of 100 nanoseconds each as .0000005.
  const TimeSpan span{-(kTicksPerDay + 61 * kTicksPerSecond + 5)};
  JsonEncoder out;
  // Callbacks let one list hold values of different types; each writes exactly one item.
  const std::vector<std::function<void()>> writers = {
      [&] { out.Add(1.0 / 3); }, [&] { out.Add(1e7F); }, [&] { out.Add("q\"\\\n"); }, [&] { out.AddNull(); },
      [&] { out.Add(date); },    [&] { out.Add(span); }, [&] { out.Add(Hex("66")); }, [&] { out.Add(true); }};
  // The closing brace inside the text must not end the dictionary early when SkipValue passes over
  // it below.
  out.Add("skipped", std::map<int, std::string>{{7, "}"}}, [&](const auto& text) { out.Add(text); });
  // The number in Date counts ticks since 1970, not milliseconds: 1,704,067,200,000 ms times
  // 10,000.
  EXPECT_EQ(out.Add("all", writers).GetJSON(),
            "{\"skipped\":{\"7\":\"}\"},\"all\":[0.33333333333333331,1E+07,\"q\\\"\\\\\n\",null,"
            R"("\/Date(17040672000000000)\/","-1.00:01:01.0000005","Zg==",true]})");

  JsonDecoder in(out.Prettify());
  auto names = in.GetDictionary();
  ASSERT_TRUE(names.MoveNext());
  in.SkipValue();
  ASSERT_TRUE(names.MoveNext());
  EXPECT_EQ(names.Current(), "all");
  auto items = in.GetList();
  // MoveNext has to come before each read, and the && keeps that order.
  EXPECT_TRUE(items.MoveNext() && in.GetDouble() == 1.0 / 3);
  EXPECT_TRUE(items.MoveNext() && in.GetFloat() == 1e7F);
  EXPECT_TRUE(items.MoveNext() && in.GetString() == "q\"\\\n");
  EXPECT_TRUE(items.MoveNext() && !in.GetInt_NULL());
  EXPECT_TRUE(items.MoveNext() && in.GetDateTime() == date);
  EXPECT_TRUE(items.MoveNext() && in.GetTimeSpan() == span);
  EXPECT_TRUE(items.MoveNext() && in.GetByteArray() == Hex("66"));
  EXPECT_TRUE(items.MoveNext() && in.GetBool());
  // The list must be finished before the dictionary is asked for another name, hence this order.
  EXPECT_FALSE(items.MoveNext() || names.MoveNext());

  EXPECT_THROW(JsonDecoder("256").GetByte(), std::overflow_error);
  EXPECT_THROW(JsonDecoder("1x").GetInt(), std::invalid_argument);
}

TEST(KolviJson, IsoDatesKeepTheirInstant) {
  const JsonSettings iso{.DateFormat = JsonSettings::DateTimeStyle::ISO};
  // Noon at two hours ahead is 10:00 UTC, the time expected below whatever zone the machine is in.
  const DateTime local = JsonDecoder("\"2024-02-29T12:00:00.5+02:00\"", iso).GetDateTime();
  EXPECT_EQ(local.kind, DateTimeKind::Local);
  EXPECT_EQ(JsonEncoder({.DateFormat = JsonSettings::DateTimeStyle::Javascript}).Add("t", local).GetJSON(),
            R"({"t":"2024-02-29T10:00:00.5000000Z"})");
  // 2023 has no 29 February, unlike 2024 above.
  EXPECT_THROW(JsonDecoder("\"2023-02-29\"", iso).GetDateTime(), std::invalid_argument);
}

}  // namespace
}  // namespace quorvex::Kolvi
