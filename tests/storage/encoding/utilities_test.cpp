/*
 * Covers the helpers around the storage engine: byte and text tools, error messages, compression,
 * hashing, timing, locks and background calls. The simple ones are checked by tables of input and
 * expected output. Compression is tested by round trips and deliberate damage. The lock and gate
 * tests run real threads, so they rely on joins and futures, not on timing, to know when a result
 * is final.
 */
#include <future>
#include <random>
#include <thread>

#include "storage/encoding/async_operations.h"
#include "storage/encoding/bloom_filter.h"
#include "storage/encoding/byte_toolkit.h"
#include "storage/encoding/compression.h"
#include "storage/encoding/locks.h"
#include "storage/encoding/murmur_hash.h"
#include "storage/encoding/speed_statistic.h"
#include "storage/encoding/xml_serializator.h"
#include "storage/storage_matchers.h"

namespace quorvex {
namespace {

using namespace BytesProcessing;
using testing::ElementsAre;

TEST(ByteToolkit, CutsStepsAndColumns) {
  // Each pair is a result and what it should be. Starting at the end of an array gives null, but
  // an empty array stays empty. Adding one to FFFF has no answer in two bytes, hence null, unless
  // the array may grow to 010000. Text is cut at whole characters: é takes two bytes, so "aé" cut
  // to two keeps just the a. Fixed columns begin with a two-byte length, FFFF for null, and are
  // padded with zeros.
  const std::pair<NullableBytes, NullableBytes> cases[] = {
      {Substring(Hex("010203"), 1, 10), Hex("0203")},
      {Substring(Hex("010203"), 3, 1), std::nullopt},
      {Substring(Bytes{}, 0, 5), Bytes{}},
      {EnlargeByteArray_BigEndian(Hex("1234"), 4), Hex("00001234")},
      {RemoveLeadingElement(Hex("00000500"), 0), Hex("0500")},
      {CopyInsideArrayCanGrow(Hex("01"), 2, Hex("03")), Hex("010003")},
      {BytesAction_GoOneBitUp_NoArrayGrow_BigEndian(Hex("00FF")), Hex("0100")},
      {BytesAction_GoOneBitUp_NoArrayGrow_BigEndian(Hex("FFFF")), std::nullopt},
      {BytesAction_GoOneBitUp_ArrayGrows_BigEndian(Hex("FFFF")), Hex("010000")},
      {BytesAction_GoOneBitDown_NoArrayGrow_BigEndian(Hex("0100")), Hex("00FF")},
      {BytesAction_GoUpNextByteStart_NoArrayGrow_BigEndian(Hex("010203"), 0), Hex("010300")},
      {BytesAction_GoDownNextByteStart_NoArrayGrow_BigEndian(Hex("010203"), 1), Hex("00FFFF")},
      {TruncateUTF8("aé", 2), Hex("61")},
      {TruncateUTF8("aéb", 3), Hex("61C3A9")},
      {TruncateUTF8("a", 0), Bytes{}},
      {To_FixedSizeColumn("ab", 4, false), Hex("0002 61620000")},
      {To_FixedSizeColumn("éab", 2, true), Hex("0002 3F61")},
      {To_FixedSizeColumn(std::nullopt, 4, false), Hex("FFFF 00000000")},
      {Get_CRC16_AsByteArray(AsBytes("123456789")), Hex("BB3D")},
      {DoubleArrayToByteArray(std::array{1.0}), Hex("000000000000F03F")}};
  for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;

  // The length says 9 but two bytes are there, so the text ends where the data does.
  EXPECT_EQ(From_FixedSizeColumn(Hex("0009 6162"), false), "ab");
  // A prefix sorts before the longer array; otherwise the first differing byte decides, whatever
  // the lengths.
  EXPECT_TRUE(IfStringArraySmallerThen(Hex("01"), Hex("0100")));
  EXPECT_FALSE(IfStringArraySmallerThen(Hex("FF"), Hex("0100")));
  EXPECT_TRUE(_IfPointerIsEmpty(Hex("000000000007"), 5));
  // The search fails at position 0 after one matching byte and must go on from position 1, not 2.
  EXPECT_EQ(IndexOfByteArray(Hex("01010203"), Hex("0102")), 1);
  Bytes room(2);
  EXPECT_THROW(CopyInside(room, 1, Hex("0102")), std::out_of_range);
}

TEST(ByteToolkit, TextForms) {
  // The mark goes before each byte and the leading space is dropped. With an empty mark, as below,
  // the numbers are joined by hyphens.
  EXPECT_EQ(ToBytesString(Hex("0A1BFF"), " 0x"), "0x0A 0x1B 0xFF");
  EXPECT_EQ(ToBytesStringDec(Hex("0A1B"), ""), "10-27");
  // One, two and six bytes cover the endings with two, one and no padding signs.
  for (const auto& [plain, coded] : {std::pair("f", "Zg=="), {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(ToBase64String(AsBytes(plain)), coded);
    EXPECT_EQ(AsText(FromBase64String(coded)), plain);
  }
  EXPECT_THROW(FromBase64String("Z=g="), std::invalid_argument);
  // The longer "ab" wins over "a", and inserted text is not searched again: ab becomes y, c stays,
  // and the last a becomes aa.
  EXPECT_EQ(StringProcessing::ReplaceMultiple("abca", {{"a", "aa"}, {"ab", "y"}}), "ycaa");

  const std::string lines = XmlSerializator::SerializeXml({"a</string>", "two\nlines", "b"});
  // The entry with the line break is left out here and found only by the reader that works across
  // lines. The tag inside the first text must not end its element for either.
  EXPECT_THAT(XmlSerializator::DeserializeXml(lines), ElementsAre("a</string>", "b"));
  EXPECT_THAT(XmlSerializator::DeserializeXmlAcrossLines(lines),
              ElementsAre("a</string>", "two\nlines", "b"));
}

TEST(EngineError, MessagesAndCauses) {
  using enum eQuorvexExceptions;
  const auto cause = std::make_exception_ptr(std::runtime_error("{0} why"));
  // The argument is itself "{0}" and must appear as it stands, not be filled in a second time.
  EXPECT_STREQ(QuorvexException::Throw(COMMIT_FAILED, "{0}").what(), "Table \"{0}\" commit failed!");
  EXPECT_STREQ(QuorvexException::Throw(KEY_IS_TOO_LONG, "x").what(),
               "Key is too long, maximal key size is: 65535!");
  EXPECT_THAT(QuorvexException::Throw(TRANSACTION_TABLE_WRITE_REGISTRATION_FAILED, cause).what(),
              testing::EndsWith("failed! std::runtime_error: {0} why"));
  EXPECT_TRUE(QuorvexException::Throw(QUORVEX_RESOURCES_CONCERNING, cause).InnerException());
  // Whether the cause is kept depends on the code: this one drops it, the one above keeps it.
  EXPECT_FALSE(QuorvexException::Throw(KEYS_IN_TABLES_HAVE_DIFFERENT_SIZE, cause).InnerException());
}

TEST(Compression, RoundTripsAndRefusesDamage) {
  std::mt19937 random(2);
  for (const auto pack : {Compression::GZip_Compress, Compression::GZip_Store}) {
    EXPECT_EQ(Compression::GZip_Decompress(pack({})), std::nullopt);
    for (const std::size_t size : {1, 100'000, 250'001}) {
      Bytes data(size);
      // The middle size uses all 256 byte values, which hardly compress; the others use seven and
      // compress well.
      for (auto& byte : data) byte = static_cast<std::uint8_t>(random() % (size == 100'000 ? 256 : 7));
      Bytes packed = pack(data);
      EXPECT_EQ(Compression::GZip_Decompress(packed), data);
      EXPECT_THROW(Compression::GZip_Decompress(ByteSpan(packed).first(packed.size() - 1)),
                   std::runtime_error);
      // A gzip stream ends with a four-byte checksum and a four-byte length. The sixth byte from
      // the end is in the checksum, so the data itself is intact and only that comparison can
      // notice the change.
      packed[packed.size() - 6] ^= 1;
      EXPECT_THROW(Compression::GZip_Decompress(packed), std::runtime_error);
    }
  }
}

TEST(Hashing, MurmurVectorsAndBloomFilter) {
  EXPECT_EQ(MurMurHash::MurmurHash3({}, 1), 0x514E28B7U);
  EXPECT_EQ(MurMurHash::MurmurHash3(AsBytes("Hello, world!"), 0x9747B28C), 0x24884CBAU);

  using Words = BloomFilter::Filter<std::string>;
  // The size is 1000 * ln(1000) / ln(2)^2, about 14,377.6 and rounded up; 14.378 bits an entry
  // times ln 2 gives about 10 hashes.
  EXPECT_EQ(Words::bestM(1000, 0.001F), 14'378);
  EXPECT_EQ(Words::bestK(1000, 0.001F), 10);
  Words words(1000);
  int strangers = 0;
  for (int i = 0; i < 1000; ++i) words.Add("in" + std::to_string(i));
  for (int i = 0; i < 1000; ++i) {
    // A filter may report a word it was not given, but it must not miss one that was added. Up to
    // nine false hits in a thousand are accepted.
    EXPECT_TRUE(words.Contains("in" + std::to_string(i)));
    strangers += words.Contains("out" + std::to_string(i));
  }
  EXPECT_LT(strangers, 10);
  EXPECT_THROW(Words(1), std::out_of_range);
  EXPECT_THROW(BloomFilter::Filter<double>(10), std::invalid_argument);
}

TEST(SpeedStatistic, CountsRunsAndStops) {
  SpeedStatistic::StartCounter("walk");
  // Starting twice without a stop in between counts as two runs.
  SpeedStatistic::StartCounter("walk");
  SpeedStatistic::StopCounter("walk");
  const auto stopped = SpeedStatistic::GetCounter("walk").value();
  EXPECT_EQ(stopped.QuantityRuns(), 2U);
  // The time must stand still once the counter has stopped, so a later look gives the same ticks.
  EXPECT_EQ(SpeedStatistic::GetCounter("walk")->ElapsedTicks(), stopped.ElapsedTicks());
  SpeedStatistic::ClearAll();
  EXPECT_FALSE(SpeedStatistic::GetCounter("walk"));
}

TEST(Locks, ModesAndMisuse) {
  DbReaderWriterLock lock;
  lock.EnterUpgradeableReadLock();
  // A plain read goes on beside the upgradeable one held by the main thread. Entering twice, or
  // leaving a mode the thread does not hold, throws. The join comes before the main thread lets
  // go, so the two modes really overlap.
  std::thread([&] {
    lock.EnterReadLock();
    EXPECT_THROW(lock.EnterReadLock(), std::logic_error);
    EXPECT_THROW(lock.ExitUpgradeableReadLock(), std::logic_error);
    lock.ExitReadLock();
  }).join();
  lock.ExitUpgradeableReadLock();

  int count = 0;
  const auto add_by_upgrade = [&] {
    for (int i = 0; i < 2000; ++i) {
      lock.EnterUpgradeableReadLock();
      // The value is read before the upgrade and used after it. If two threads could hold the
      // upgradeable mode together, both might read the same count and one addition would be lost.
      const int seen = count;
      lock.EnterWriteLock();
      count = seen + 1;
      lock.ExitWriteLock();
      lock.ExitUpgradeableReadLock();
      // Taken only after both other modes are released, and held to the end of the pass.
      const std::lock_guard writing(lock);
      ++count;
    }
  };
  { const std::jthread threads[] = {std::jthread(add_by_upgrade), std::jthread(add_by_upgrade)}; }
  // Two threads times 2000 passes times two additions. The threads joined when their block ended,
  // so the count is final.
  EXPECT_EQ(count, 8000);
}

TEST(Locks, GateHoldsUntilOpened) {
  DbThreadsGator gate(false);
  // The gate starts closed, so waiting with a limit runs out and reports false.
  EXPECT_FALSE(gate.PutGateHere(5));
  // The waiter may reach the gate before or after it opens; both ways must give true.
  auto waiter = std::async(std::launch::async, [&] { return gate.PutGateHere(); });
  gate.OpenGate();
  EXPECT_TRUE(waiter.get());
}

TEST(AsyncOperations, CallsBackOnAnotherThreadUnlessTheWorkFails) {
  const auto half = [](int even) { return even % 2 == 0 ? even / 2 : throw std::runtime_error("odd"); };
  const auto start = [&](int input) {
    // The promise is shared with the callback. If the work throws, the callback is dropped
    // uncalled and the promise goes with it, so the future reports a broken promise instead of
    // waiting for ever.
    const auto promise = std::make_shared<std::promise<std::pair<int, ThreadId>>>();
    AsyncOperations::DoAsync(half, input, [promise](int result) {
      promise->set_value({result, CurrentThreadId()});
    });
    return promise->get_future();
  };
  EXPECT_THAT(start(14).get(), testing::Pair(7, testing::Ne(CurrentThreadId())));
  EXPECT_THROW(start(3).get(), std::future_error);
}

}  // namespace
}  // namespace quorvex
