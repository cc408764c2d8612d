/*
 * Checks the text index from its parts up to the engine: splitting text into words, bitmaps of
 * document numbers, the blocks that hold them, and then searches through transactions. The engine
 * tests write documents under one-byte ids, commit, and compare the ids a search returns, one of
 * them against a naive model. The later tests cover deferred indexing, where a commit only queues
 * the documents and a background pass indexes them once the table is free, so they have to wait
 * for a notice or poll.
 */
#include <random>
#include <thread>

#include "storage/encoding/compression.h"
#include "storage/engine/engine_bed.h"
#include "storage/layers/text/index_layout.h"
#include "storage/layers/text/text_deferred_indexer.h"
#include "storage/layers/text/wabi.h"
#include "storage/layers/text/words.h"

namespace quorvex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Found turns the single byte back into a number, so test ids must stay within 0 to 255.
Bytes Id(int number) { return {static_cast<std::uint8_t>(number)}; }

std::vector<int> Found(const SBlock& block) {
  std::vector<int> numbers;
  for (const Bytes& id : block.GetDocumentIDs()) numbers.push_back(id.at(0));
  return numbers;
}

std::vector<int> All(Generator<std::uint32_t> ids) {
  std::vector<int> all;
  for (const std::uint32_t id : ids) all.push_back(id);
  return all;
}

TEST(TextWords, AreLowerCasePiecesWithTheirSuffixes) {
  const struct {
    const char* contains;
    const char* full_match;
    int minimal_length;
    WordSet words;
  } cases[] = {
      {"ab  Hello", "", 0, {"hello", "ello", "llo"}},
      {"", "no CAT cat a\tb Elephantine", 3, {"cat", "a\tb", "elephantine"}},
      {"abcdefghijkl", "abc", 4, {"abcde", "bcde", "fghij", "ghij"}},
      {"ÄÖÜß", "\xFF\xFF\xFF", 3, {"äöüß", "öüß", "\uFFFD\uFFFD\uFFFD"}},
      {"abcd\U0001F996x", "", 3, {"abcd\U0001F996", "bcd\U0001F996", "cd\U0001F996", "d\U0001F996"}},
  };
  // The 5 limits the pieces of contains, not full_match words, so "elephantine" stays whole. Even
  // a minimum of 0 drops "ab" and yields no suffix below three letters. The last case counts
  // U+1F996 as two: "d" with it reaches the minimum of 3, and the piece grows to 6 rather than
  // split it.
  for (const auto& c : cases) {
    EXPECT_EQ(GetWordsDefinitionFromText(c.contains, c.full_match, c.minimal_length, 5), c.words);
  }
}

TEST(TextBitmaps, StoreMergeAndWalk) {
  WABI bitmap;
  EXPECT_EQ(bitmap.GetCompressedByteArray(), std::nullopt);
  bitmap.Add(9, true);
  // Number 9 is bit 1 of byte 1, hence 00 02. Two bytes go before the bitmap: 01 00 when it is
  // stored plain, 01 01 when gzipped.
  EXPECT_EQ(bitmap.GetCompressedByteArray(), Hex("01 00 00 02"));
  Bytes gzipped = Hex("01 01");
  Append(gzipped, Compression::GZip_Compress(Hex("00 02")));
  EXPECT_TRUE(WABI(gzipped).Contains(9) && !WABI(gzipped).Contains(100));

  const std::vector<Bytes> arrays = {Hex("FF 01"), Hex("0F")};
  // The arrays may differ in length, and a missing byte counts as zero: the XOR keeps the 01 that
  // only the first array has.
  EXPECT_EQ(WABI::MergeByAndLogic(arrays), Hex("0F"));
  EXPECT_EQ(WABI::MergeByXorLogic(arrays), Hex("F0 01"));
  EXPECT_EQ(WABI::MergeByExcludeLogic(arrays[1], Hex("03 01")), Hex("0C 00"));
  EXPECT_THAT(All(WABI::TextSearch_AND_logic({Hex("06 00 80")})), ElementsAre(23, 2, 1));
  EXPECT_THAT(All(WABI::TextSearch_AND_logic({Hex("06 06")}, 2, 9, false)), ElementsAre(2, 9));
  EXPECT_THAT(All(WABI::TextSearch_OR_logic({Hex("02 03"), Hex("00 00 01")}, 1)), ElementsAre(16, 9, 8));
}

TEST(TextBlocks, ReserveRoomToGrow) {
  std::mt19937 random(1);
  NullableBytes record;
  const auto rewrite = [&](std::size_t bitmap_size) {
    // Random bytes hardly compress, so the record's size follows the bitmap's.
    Bytes noise(bitmap_size);
    std::ranges::generate(noise, std::ref(random));
    text_index::WordBlock block(record);
    block.Store(1, noise);
    record = block.ToRecord(1000);
    EXPECT_EQ(*text_index::WordBlock(record).Find(1), noise);
    // A record starts with the length of its content, which doesn't count these four bytes.
    return DecodeOrdered<std::int32_t>(*record);
  };
  rewrite(600);
  EXPECT_EQ(record->size(), 1000);
  const int outgrown = rewrite(1000);
  // 1000 bytes of noise plus the overhead no longer fit the 1000 reserved, so the new record is
  // twice its content. The 1500 after that fit this room, and the record comes back without
  // padding.
  EXPECT_EQ(record->size(), 2 * outgrown);
  const int fitting = rewrite(1500);
  EXPECT_EQ(record->size(), fitting + 4);
  // One byte less than the stated length must be refused, not read short.
  record->pop_back();
  EXPECT_THROW(text_index::WordBlock{record}, QuorvexException);
}

class TextIndex : public EngineTest {
 protected:
  void Index(const std::vector<std::string>& texts) {
    Transaction t = Begin();
    // Ids are 2, 4, 6 and so on, which leaves odd ones free for tests that ask for a document that
    // isn't there.
    for (std::size_t i = 0; i < texts.size(); ++i) t.TextInsert("text", Id(2 * i + 2), texts[i]);
    t.Commit();
  }

  // Waits for the background indexer.
  void AwaitFound(const char* word, const std::vector<int>& documents) {
    // Gives up after at least a minute. Each try begins a new transaction, so that it can see what
    // the indexer has committed since.
    for (int tries = 0; tries < 30'000; ++tries) {
      if (Found(Begin().TextSearch("text").BlockAnd(word)) == documents) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    FAIL() << word << " was never indexed";
  }
};

TEST_F(TextIndex, LiesInTheDocumentedRows) {
  engine_->Configuration().TextSearchConfig.QuantityOfWordsInBlock = 2;
  Index({"Wolf", "cat"});
  const Transaction t = Begin();
  EXPECT_THAT(Keys(t.SelectForward<Bytes, Bytes>("text")),
              ElementsAre(Hex("01"), Hex("02"), Hex("03"), Hex("04"), Hex("0A"), Hex("14"), Hex("8000000B"),
                          Hex("8000000C")));
  const auto rows = [&](int row) { return t.SelectDictionary<Bytes, Bytes, Bytes>("text", Id(row), 0); };
  EXPECT_EQ(rows(1).at(Id(4)), Hex("80000002"));
  EXPECT_EQ(rows(2).at(Hex("80000002")), Id(4));
  EXPECT_EQ(Compression::GZip_Decompress(rows(3).at(Hex("80000001 00"))), Text("olf wolf "));
  EXPECT_EQ(rows(3).size(), 2);
  // With two words to a block, "olf" and "wolf" fill block 1, and "cat" is entry 1 of block 2.
  EXPECT_EQ(rows(20).at(Text("cat")), Hex("00000002 00000001"));
  EXPECT_EQ(rows(10).at(Hex("00000002")).size(), 100'000);
  // After the header 01 00, the byte 04 is bit 2, the internal number of document 4.
  EXPECT_EQ(*text_index::WordBlock(rows(10).at(Hex("00000002"))).Find(1), Hex("01 00 04"));
}

// Edits pile up within a transaction, across its commits and its rollbacks.
TEST_F(TextIndex, AgreesWithANaiveSearch) {
  // Small blocks and little reserve make the random edits open new blocks and outgrow old ones
  // often.
  engine_->Configuration().TextSearchConfig = {.QuantityOfWordsInBlock = 7, .MinimalBlockReservInBytes = 50};
  std::mt19937 random(5);
  const auto word = [&] {
    // Words of three to five letters out of a, b and c, so that edits and searches hit the same
    // words often.
    std::string letters(3 + random() % 3, 'a');
    for (char& letter : letters) letter += random() % 3;
    return letters;
  };
  using Documents = std::map<int, WordSet>;
  // The state inside the transaction; committed is the state that searches must agree with, and
  // the one a rollback returns to.
  Documents live;
  Documents committed;
  const auto naive = [&](int id, const std::string& contains, const std::string& full_match, bool all) {
    // A document's set holds the suffixes of its words too, so a word contains the text exactly
    // when some entry starts with it.
    const bool starts = std::ranges::any_of(committed[id], [&](auto& w) { return w.starts_with(contains); });
    return all ? starts && committed[id].contains(full_match) : starts || committed[id].contains(full_match);
  };

  Transaction t = Begin();
  for (int round = 0; round < 120; ++round) {
    for (int edits = random() % 12; edits > 0; --edits) {
      const int id = random() % 20;
      const std::string contains = word() + ' ' + word();
      const std::string full_match = word();
      WordSet words = GetWordsDefinitionFromText(contains, full_match, 3, 50);
      if (const int kind = random() % 8; kind < 2) {
        t.TextInsert("text", Id(id), contains, full_match);
        live[id] = words;
      } else if (kind < 5) {
        t.TextAppend("text", Id(id), contains, full_match);
        live[id].merge(words);
      } else if (kind < 7) {
        t.TextRemove("text", Id(id), full_match);
        live[id].erase(full_match);
      } else {
        t.TextRemoveAll("text", Id(id));
        live[id].clear();
      }
    }
    if (round % 5 == 4) {
      t.Rollback();
      // The Commit that follows a rollback must then change nothing.
      live = committed;
    }
    t.Commit();
    committed = live;

    const std::string w[] = {word(), word(), word(), word()};
    const bool all = random() % 2;
    TextSearchTable query = t.TextSearch("text");
    const SBlock left = query.BlockOr(w[0], w[1]);
    const SBlock joined[] = {left.And(w[2], w[3], all), left.Or(w[2], w[3], all), left.Xor(w[2], w[3], all),
                             left.Exclude(query.Block(w[2], w[3], all))};
    for (int operation = 0; operation < 4; ++operation) {
      std::vector<int> expected;
      for (int id = 0; id < 20; ++id) {
        const bool a = naive(id, w[0], w[1], false);
        const bool b = naive(id, w[2], w[3], all);
        // The order must match that of joined: And, Or, Xor, Exclude. The flag all only joins w[2]
        // and w[3] within the right-hand block, which is why b uses it and a doesn't.
        if (std::array{a && b, a || b, a != b, a && !b}[operation]) expected.push_back(id);
      }
      ASSERT_THAT(Found(joined[operation]), testing::UnorderedElementsAreArray(expected)) << round;
    }
  }
  // Document 99 was never written and must be missing from the answer; if it came back,
  // committed.at would throw.
  for (const auto& [id, words] : t.TextGetDocumentsSearchables("text", {Id(3), Id(7), Id(99)})) {
    EXPECT_EQ(words, committed.at(id[0]));
  }
}

TEST_F(TextIndex, OrdersAndLimitsItsResults) {
  Index({"cat", "concatenate", "cats", "dog", "CAT"});
  const Transaction t = Begin();
  TextSearchTable query = t.TextSearch("text");
  // "of" is too short to be indexed and is left out of the search instead of emptying it.
  const SBlock cat = query.BlockAnd("Cat of");
  EXPECT_THAT(Found(cat), ElementsAre(10, 6, 4, 2));
  // Bits 1, 2, 3 and 5 are documents 2, 4, 6 and 10 by order of insertion; bit 4 is "dog".
  EXPECT_THAT(cat.GetArrays(), ElementsAre(Bytes{0b101110}));
  EXPECT_FALSE(query.SearchCriteriaIsNoisy());
  // The limits are set after cat was made, and it still obeys them.
  const auto between = [&](int start, int stop, bool descending) {
    query.SetExternalDocumentIdStart(Id(start));
    query.SetExternalDocumentIdStop(Id(stop));
    query.SetDescending(descending);
    return Found(cat);
  };
  // Document 9 doesn't exist, so the walk starts at the next one below it.
  EXPECT_THAT(between(9, 4, true), ElementsAre(6, 4));
  EXPECT_THAT(between(3, 10, false), ElementsAre(4, 6, 10));
  EXPECT_THAT(between(11, 20, false), IsEmpty());

  TextSearchTable noisy = t.TextSearch("text");
  noisy.SetNoisyQuantity(2);
  // Three indexed words start with "cat": "cat", "catenate" and "cats". Only the first two are
  // used, which loses document 6.
  EXPECT_THAT(Found(noisy.BlockAnd("cat")), ElementsAre(10, 4, 2));
  EXPECT_TRUE(noisy.SearchCriteriaIsNoisy());
  EXPECT_THAT(Found(t.TextSearch("missing").BlockOr("cat")), IsEmpty());
}

TEST_F(TextIndex, IgnoresEmptyBlocksOnlyWhenAsked) {
  Index({"cat dog", "cat"});
  const Transaction t = Begin();
  TextSearchTable query = t.TextSearch("text");
  // "x" and "two words" are passed over, or this And would find nothing.
  const SBlock cat = query.BlockAnd(TextSearchTable::Words{"ca", "x", "two words"}, {});
  EXPECT_THAT(Found(query.BlockAnd("", "", true).And(cat)), ElementsAre(4, 2));
  EXPECT_THAT(Found(query.BlockAnd().And(cat)), IsEmpty());
  EXPECT_THAT(Found(cat.And("", "", true, true)), ElementsAre(4, 2));
  EXPECT_THAT(Found(cat.And(query.BlockOr(TextSearchTable::Words{" "}, {}, true), true)), ElementsAre(4, 2));
  EXPECT_THAT(Found(cat.And(query.BlockAnd("dog"), true)), ElementsAre(2));
  EXPECT_THAT(Found(cat.Exclude(BlockOr("dog"))), ElementsAre(4));
  EXPECT_EQ(MessageOf([&] { BlockAnd("cat").And(cat); }),
            "Quorvex.Exception: first search block must be added via TextSearchTable");
}

TEST_F(TextIndex, HalfAPassIsNeverCommitted) {
  Index({"cat"});
  Transaction t = Begin();
  // A single byte is too short for a record's length, so the indexing that Commit does fails
  // midway. The second Commit must fail as well, and only a rollback clears the state.
  t.InsertTable("text", text_index::kBlocksRow, 0).Insert(1U, Hex("FF"));
  t.TextInsert("text", Id(9), "cat");
  EXPECT_THROW(t.Commit(), QuorvexException);
  EXPECT_THROW(t.Commit(), QuorvexException);
  t.Rollback();
  t.Commit();
  EXPECT_THAT(Found(t.TextSearch("text").BlockAnd("cat")), ElementsAre(2));
}

TEST_F(TextIndex, WordThatWouldBlockTheQueueForGoodIsRefused) {
  const std::string word(LTrie::kMaxKeyLength + 1, 'a');
  EXPECT_CODE(Begin().TextInsert("text", Id(1), "", word, /*deferredIndexing=*/true), KEY_IS_TOO_LONG);
}

TEST_F(TextIndex, DeferredDocumentsAreIndexedOnceTheWriterHasLeft) {
  const auto finished = std::make_shared<std::promise<void>>();
  engine_->SetBackgroundTasksExternalNotifier([finished](const std::string& notice, const std::any&) {
    if (notice == "TextDefferedIndexingHasFinished") finished->set_value();
  });
  Transaction t = Begin();
  for (int id = 1; id <= 12; ++id) {
    t.TextInsert("text", Id(id), id % 5 == 0 ? "cat" : "dog", "", /*deferredIndexing=*/true);
    t.Commit();
  }
  t.TextAppend("text", Id(1), "cat");
  t.Commit();
  // The append isn't deferred, so document 1 is found at once, while 5 and 10 wait until t lets go
  // of the table.
  EXPECT_THAT(Found(t.TextSearch("text").BlockAnd("cat")), ElementsAre(1));
  t.Dispose();
  finished->get_future().get();
  EXPECT_THAT(Found(Begin().TextSearch("text").BlockAnd("cat")), ElementsAre(10, 5, 1));
}

// The writer keeps the table to the end, so it is always the next start that has to index.
TEST_F(TextIndex, CommittedDeferredDocumentSurvivesAPowerCutAtAnyStep) {
  for (int step = 0, acknowledged = false; !acknowledged; ++step) {
    SCOPED_TRACE(step);
    files_ = std::make_shared<SimulatedFiles>();
    Restart();
    Transaction t = Begin();
    t.TextInsert("text", Id(1), "cat", "", /*deferredIndexing=*/true);
    // Set after the insert, so the steps counted are those of the commit. The loop ends at the
    // first step late enough for the commit to succeed.
    files_->FailAfter(step, Failure::kFromThenOn);
    acknowledged = MessageOf([&] { t.Commit(); }) == "no error";
    Restart();
    const bool is_known = !Begin().TextGetDocumentsSearchables("text", {Id(1)}).empty();
    // An unacknowledged commit may survive or not. If the document is there, its queue entry must
    // be too, or it would never be found.
    ASSERT_TRUE(is_known || !acknowledged);
    if (is_known) AwaitFound("cat", {1});
  }
}

TEST_F(TextIndex, FailedBackgroundPassDoesNotStopLaterOnes) {
  Index({"cat"});
  Transaction t = Begin();
  t.TextInsert("text", Id(3), "cat", "", /*deferredIndexing=*/true);
  t.Commit();
  // The next disk step to fail is one of the background pass that Dispose lets run.
  files_->FailAfter(0, Failure::kOnce);
  t.Dispose();
  while (!files_->has_failed()) std::this_thread::yield();

  // A start that comes while the failed pass is still unwinding is lost, so keep writing.
  for (int round = 0; Found(Begin().TextSearch("text").BlockAnd("cat")).size() < 2; ++round) {
    ASSERT_LT(round, 5000);
    t = Begin();
    t.TextInsert("text", Id(4), "dog" + std::to_string(round), "", /*deferredIndexing=*/true);
    t.Commit();
    t.Dispose();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

TEST(TextQueue, DrainsVectorEntriesAndThoseOfTablesThatAreGone) {
  const Bed bed;
  const auto core = std::make_shared<EngineCore>(ConfigurationOn(bed.files));
  const auto finished = std::make_shared<std::promise<void>>();
  core->SetNotifier([finished](const std::string& notice, const std::any&) {
    if (notice == "TextDefferedIndexingHasFinished") finished->set_value();
  });
  core->Start();
  const auto queued = [&] {
    // Reads the queue as a restart without the unsynced writes would, so an entry must be synced
    // when Add returns.
    return RowsOf(*bed.AfterRestart(Loss::kUnsynced).Open("db/_QuorvexTextIndexer"), kLive);
  };
  auto& indexer = static_cast<TextDeferredIndexer&>(*core->deferred_indexer);
  indexer.Add({{"t", {1, 300}}});
  indexer.Add({});
  indexer.AddVectors({{"v", {2}}});
  // The empty Add leaves no entry. AC02 is 300, seven bits to a byte: 0x2C is 44, plus 2 times
  // 128.
  EXPECT_THAT(queued(), ElementsAre(testing::Pair(testing::SizeIs(10), Hex("01 76 01 02")),
                                    testing::Pair(testing::SizeIs(8), Hex("01 74 02 01 AC02"))));

  indexer.StartDefferedIndexing();
  finished->get_future().get();
  EXPECT_THAT(queued(), IsEmpty());
  // Draining an entry must not create the table it names.
  EXPECT_FALSE(core->scheme->IfUserTableExists("t"));
  core->Dispose();
}

}  // namespace
}  // namespace quorvex::test
