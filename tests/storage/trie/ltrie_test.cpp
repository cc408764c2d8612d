/*
 * Checks an LTrie from the bytes it writes up to readers on other threads. The fixture opens a
 * fresh table on a simulated disk; its tests write through the trie and then compare raw bytes at
 * a link, or the rows seen in the live and the committed view. A write shows in the live view at
 * once and reaches the committed view through Commit, or through ITRCommit followed by
 * ITRCommitFinished. Raw offsets used in several tests rest on the layout spelled out in the first
 * one. The thread test stands outside the fixture and shares one table between a writer and three
 * readers.
 */
#include <atomic>
#include <thread>

#include "storage/encoding/endian.h"
#include "storage/trie/trie_bed.h"

namespace quorvex::test {
namespace {

using testing::ElementsAre;
using Kind = KeyRange::Kind;

class Trie : public testing::Test {
 protected:
  // Reads through the live view, so bytes that are not committed yet can be checked as well.
  Bytes BytesAt(std::int64_t offset, std::size_t size) {
    return trie->Storage().Table_Read(kLive, offset, size);
  }
  // The root at offset 0 holds two bytes, then the five-byte big-endian link to the top node, then
  // the eight-byte row count.
  Link TopNode() { return LoadBigEndian(BytesAt(2, 5).data(), 5); }

  std::vector<Bytes> Keys(KeyRange range) {
    std::vector<Bytes> keys;
    for (const LTrieRow& row : trie->Iterate(std::move(range), kLive, true)) keys.push_back(row.Key);
    return keys;
  }

  Bed bed;
  // Must stay below `bed`: members are initialized in declaration order, and this initializer
  // already calls into `bed`.
  std::shared_ptr<LTrie> trie = bed.Open();
};

TEST_F(Trie, WritesTheDocumentedFile) {
  trie->Add(Text("abc"), Bytes{1});
  trie->Add(Text("abd"), std::nullopt);
  trie->Add(Text("ab"), Bytes());
  trie->Commit();

  // The root: two bytes, the link 0x81 to the top node and the count 3. The text after it ends at
  // byte 33, and zeros fill the rest up to 64, where the first record starts.
  Bytes expected = Hex("01 01 0000000081 0000000000000003");
  Append(expected, AsBytes("quorvex.trie.root."));
  expected.resize(64);
  // A value record is a flag byte, a two-byte key length, a four-byte value length, the key and
  // the value. Length 80000000 stands for null and 00000000 for an empty value. A node starts with
  // the size of what follows, a link for the key that ends at this node, and then seven bytes per
  // child: the key byte, 01 for a value or 00 for a node, and a link. Node "ab" has two children,
  // so its size is 5 + 2 * 7 = 19 = 0x13. Children precede their parents because a parent needs
  // their links.
  Append(expected, Hex("00 0003 00000001 616263 01"                         // 40: "abc"
                       "00 0003 80000000 616264"                            // 4B: "abd"
                       "00 0002 00000000 6162"                              // 55: "ab"
                       "0013 0000000055 63 01 0000000040 64 01 000000004B"  // 5E: node "ab"
                       "000C 0000000000 62 00 000000005E"                   // 73: node "a"
                       "000C 0000000000 61 00 0000000073"));                // 81: top node
  EXPECT_EQ(bed.files->Content(kTableFile), expected);
}

TEST_F(Trie, NodeMovesOnlyWhenItOutgrowsItsSlots) {
  // Adds one-byte keys, commits, and returns where the top node lies and how many child slots it
  // has. The slot count undoes the size formula: a size of 33 gives (33 - 5) / 7 = 4.
  const auto top_after_adding = [&](std::string_view keys) {
    for (const char key : keys) trie->Add(Bytes(1, key), Bytes());
    trie->Commit();
    return std::pair(TopNode(), (LoadBigEndian(BytesAt(TopNode(), 2).data(), 2) - 5) / 7);
  };
  const auto three = top_after_adding("abc");
  EXPECT_EQ(three.second, 4);
  // The fourth child takes the free slot, so both the link and the slot count stay as they were.
  // The fifth finds none, and the node is written anew with 8 slots.
  EXPECT_EQ(top_after_adding("d"), three);
  const auto five = top_after_adding("e");
  EXPECT_EQ(five.second, 8);

  // With overwriting off, even adding "a" again with the same empty value writes a new record and
  // a new top node, although both would fit where they are.
  trie->SetOverWriteIsAllowed(false);
  const Link record = trie->GetKey(Text("a"), kLive, true).LinkToValue();
  EXPECT_GT(top_after_adding("a").first, five.first);
  EXPECT_NE(trie->GetKey(Text("a"), kLive, true).LinkToValue(), record);
}

TEST_F(Trie, ValueIsRewrittenInPlaceWhereItFits) {
  constexpr int kNull = -1;
  const struct {
    // The value lengths written one after another under the same key; only the last write is
    // judged.
    std::vector<int> sizes;
    bool last_is_in_place;
    // The start of the final record. Flag 01 means that a second four-byte number, the room kept
    // for the value, follows the value length. Those four bytes come out of the old room: 10 bytes
    // hold 4 + 6, so a 6-byte value stays, while 8 would need 12 and moves. Once the room is 6, a
    // 2-byte value leaves it at 6 and a 7-byte value has to move.
    const char* head;
  } cases[] = {
      {{10, 10}, true, "00 0001 0000000A"},
      {{10, 6}, true, "01 0001 00000006 00000006"},
      {{10, 6, 2}, true, "01 0001 00000002 00000006"},
      {{10, 6, 7}, false, "01 0001 00000007 00000007"},
      {{10, 8}, false, "01 0001 00000008 00000008"},
      {{3, kNull}, false, "01 0001 80000000 00000000"},
      {{3, kNull, 0}, true, "00 0001 00000000"},
  };
  Bytes key = {0};
  for (const auto& c : cases) {
    // A new key for each case keeps the records of earlier cases out of the comparison.
    ++key[0];
    Link before = kNoLink;
    Link link = kNoLink;
    for (const int size : c.sizes) {
      const NullableBytes value = size == kNull ? NullableBytes() : Bytes(size);
      // Shifts the links along: `before` takes the link of the previous write and `link` that of
      // this one.
      before = std::exchange(link, trie->Add(key, ViewOf(value)).link);
    }
    EXPECT_EQ(link == before, c.last_is_in_place) << c.head;
    EXPECT_EQ(BytesAt(link, Hex(c.head).size()), Hex(c.head));
  }
}

TEST_F(Trie, PartialWritesAndReads) {
  const Bytes key = Text("k");
  const Link first = trie->Add(key, Text("0123456789")).link;
  // Four bytes from position 8 stretch the 10-byte value to 12, which no longer fits, so the
  // record moves and takes the first 8 bytes along.
  const AddResult grown = trie->AddPartially(key, Text("abcd"), 8);
  EXPECT_NE(grown.link, first);
  // The moved record has flag 01: 1 + 2 + 4 + 4 bytes of head and the one-byte key put the value
  // at 12.
  EXPECT_EQ(grown.valueStartPtr, grown.link + 12);
  trie->SetOverWriteIsAllowed(false);
  // A partial write that fits stays in place even with overwriting off, unlike a full Add.
  EXPECT_EQ(trie->AddPartially(key, Text("xy"), 0).link, grown.link);

  LTrieRow row = trie->GetDirect(grown.link, kLive, true);
  EXPECT_EQ(row.GetPartialValue(7, 100, kLive), Text("7abcd"));
  // A start equal to the length, 12, gives an empty value, and one past it gives null.
  EXPECT_EQ(row.GetPartialValue(12, 1, kLive), Bytes());
  EXPECT_EQ(row.GetPartialValue(13, 1, kLive), std::nullopt);
  EXPECT_EQ(row.GetFullValue(kLive), Text("xy234567abcd"));
  // After the full value has been read through this row, the same start at 12 gives null instead
  // of empty.
  EXPECT_EQ(row.GetPartialValue(12, 1, kLive), std::nullopt);

  EXPECT_CODE(trie->AddPartially(key, std::nullopt, 0), PARTIAL_VALUE_CANT_BE_NULL);
  // 0x7FFFFFFF + 1 would be 0x80000000, the value length that marks null.
  EXPECT_CODE(trie->AddPartially(key, Text("x"), 0x7FFF'FFFF), DYNAMIC_DATA_BLOCK_VALUE_IS_BIG);
}

TEST_F(Trie, DataBlockKeepsItsPlaceWhileItFits) {
  const Bytes first = trie->InsertDataBlock({}, Text("abcd"));
  // A block is addressed by 16 bytes: eight for its place, four for its room and four for its
  // length. The block has no head of its own, so the first one starts right at 64.
  EXPECT_EQ(first, Hex("0000000000000040 00000004 00000004"));
  trie->Commit();
  const Bytes shorter = trie->InsertDataBlock(first, Text("x"));
  EXPECT_EQ(shorter, Hex("0000000000000040 00000004 00000001"));
  EXPECT_EQ(trie->SelectDataBlock(shorter, kLive), Text("x"));
  // The old 16 bytes still give the old content in the committed view, although the live view has
  // overwritten the same place.
  EXPECT_EQ(trie->SelectDataBlock(first, kCommitted), Text("abcd"));
  EXPECT_EQ(trie->SelectDataBlock(trie->InsertDataBlock(shorter, Bytes()), kLive), Bytes());
  const Bytes null = trie->InsertDataBlock(shorter, std::nullopt);
  EXPECT_EQ(null, Hex("0000000000000040 00000004 80000000"));
  EXPECT_EQ(trie->SelectDataBlock(null, kLive), std::nullopt);
  // Null kept the room of 4, but 5 bytes exceed it, so the block goes to the end of the file, at
  // 0x40 + 4 = 0x44.
  EXPECT_EQ(trie->InsertDataBlock(null, Text("abcde")), Hex("0000000000000044 00000005 00000005"));
  EXPECT_THROW(trie->SelectDataBlock(Hex("0000000000000040 7FFFFFFF 7FFFFFFF"), kLive), QuorvexException);
}

TEST_F(Trie, LongestKeysWorkAndLongerOnesRollTheTableBack) {
  // The two keys differ in their last byte alone, so the trie has to follow a path of the greatest
  // length before it can tell them apart.
  Bytes first(LTrie::kMaxKeyLength, 1);
  Bytes second = first;
  second.back() = 2;
  trie->Add(first, Text("a"));
  trie->Add(second, Text("b"));
  trie->Commit();
  // Left uncommitted on purpose: its absence at the end shows that the failed ChangeKey rolled the
  // whole table back.
  trie->Add(Text("c"), Text("c"));
  EXPECT_CODE(trie->ChangeKey(first, Bytes(LTrie::kMaxKeyLength + 1)), KEY_IS_TOO_LONG);
  EXPECT_EQ(RowsOf(*trie, kLive), Rows({{first, Text("a")}, {second, Text("b")}}));
}

TEST_F(Trie, ClosestToPrefixFollowsThePathsOfTheTrie) {
  for (const Bytes& key : {Bytes{1, 2, 3}, Bytes{1, 2, 4}, Bytes{5, 6}}) trie->Add(key, Bytes());
  const auto closest = [&](Bytes prefix, Direction direction = Direction::kForward) {
    return Keys({direction, Kind::kClosestToPrefix, prefix});
  };
  // The path follows 1 and 2 and stops at 9, so the keys below {1, 2} are returned, here backward.
  // If not even the first byte matches, as with {7}, or the prefix is empty, there are none.
  EXPECT_THAT(closest({1, 2, 9}, Direction::kBackward), ElementsAre(Bytes{1, 2, 4}, Bytes{1, 2, 3}));
  EXPECT_THAT(closest({1, 2, 3}), ElementsAre(Bytes{1, 2, 3}));
  EXPECT_THAT(closest({5, 9}), ElementsAre(Bytes{5, 6}));
  EXPECT_THAT(closest({7}), ElementsAre());
  EXPECT_THAT(closest({}), ElementsAre());

  LTrieCursor without_start = trie->Iterate({.kind = Kind::kStartFrom}, kLive, true);
  // Making the cursor succeeds without a start key; the exception comes when the walk begins.
  EXPECT_THROW(without_start.begin(), std::out_of_range);
}

TEST_F(Trie, ReadersSeeATwoPhaseCommitOnlyWhenItIsFinished) {
  trie->Add(Text("a"), Text("old"));
  trie->Commit();
  const std::int64_t stamp = trie->DtTableFixed();
  // A commit with nothing to write must leave the time stamp alone, which the comparison after
  // ITRCommit relies on.
  trie->Commit();
  trie->Add(Text("a"), Text("new"));
  trie->Add(Text("b"), Text("new"));
  trie->ITRCommit();
  EXPECT_EQ(RowsOf(*trie, kCommitted), Rows({{Text("a"), Text("old")}}));
  EXPECT_EQ(trie->DtTableFixed(), stamp);
  // Each restart works on its own copy of the disk, so undoing the pending commit here does not
  // stop the next line from finishing it.
  EXPECT_EQ(bed.AfterRestart(Loss::kUnsynced).Open()->Count(kLive), 1);
  EXPECT_EQ(bed.AfterRestart(Loss::kUnsynced).Open(kTableFile, {.FinishPendingCommit = true})->Count(kLive),
            2);
  trie->ITRCommitFinished();
  EXPECT_EQ(trie->Count(kCommitted), 2);
  EXPECT_GT(trie->DtTableFixed(), stamp);
}

TEST_F(Trie, ReadRootKeepsItsCountAndEndsWithTheFiles) {
  trie->Add(Text("a"), Text("a"));
  trie->Commit();
  const std::optional<ReadRoot> root = trie->GetTrieReadNode();
  trie->Add(Text("b"), Text("b"));  // The top node outgrows its one slot and moves.
  trie->Commit();
  // The root taken before the second commit still leads to the old top node, so it finds one row
  // and no "b".
  EXPECT_EQ(trie->Count(root), 1);
  EXPECT_FALSE(trie->GetKey(Text("b"), root, true).Exists());
  EXPECT_LT(root->dtTableFixed, trie->DtTableFixed());
  trie->RemoveAll(true);
  // RemoveAll(true) recreates the files, so links held by the old root may no longer be followed.
  EXPECT_CODE(trie->GetKey(Text("a"), root, true), TABLE_WAS_CHANGED_LINKS_ARE_NOT_ACTUAL);
  trie->Dispose();
  EXPECT_FALSE(trie->GetTrieReadNode());
}

TEST_F(Trie, FailedSecondPhaseIsNeverRolledBack) {
  trie->Add(Text("a"), Text("a"));
  trie->ITRCommit();
  // Makes the next file operation fail, once, so that the second phase breaks off after the first
  // has succeeded.
  bed.files->FailAfter(0, Failure::kOnce);
  EXPECT_CODE(trie->ITRCommitFinished(), TRANSACTIONAL_COMMIT_FAILED);
  // From here the table refuses work until it is opened again; the choice to finish or undo the
  // pending commit belongs to that opening.
  EXPECT_THROW(trie->RollBack(), TableNotOperableException);
  EXPECT_THROW(trie->Add(Text("b"), Text("b")), TableNotOperableException);
  trie->Dispose();
  EXPECT_EQ(bed.Open(kTableFile, {.FinishPendingCommit = true})->Count(kLive), 1);
}

TEST_F(Trie, RowsAndWalksGoStaleWhenTheFilesAreRecreated) {
  trie->Add(Text("a"), Text("a"));
  LTrieRow row = trie->GetKey(Text("a"), kLive, true);
  LTrieCursor walk = trie->Iterate({}, kLive, true);
  trie->RemoveAll(true);
  EXPECT_CODE(row.Exists(), TABLE_WAS_CHANGED_LINKS_ARE_NOT_ACTUAL);
  EXPECT_CODE(walk.Next(row), TABLE_WAS_CHANGED_LINKS_ARE_NOT_ACTUAL);

  trie->Add(Text("b"), Text("b"));
  row = trie->GetKey(Text("b"), kLive, true);
  trie->Dispose();
  EXPECT_THROW(row.GetFullValue(kLive), TableNotOperableException);
}

TEST_F(Trie, RestoreTakesTheOtherTablesLastCommitOrChangesNothing) {
  trie->Add(Text("mine"), Text("1"));
  const auto other = bed.Open("db/2");
  other->Add(Text("theirs"), Text("2"));
  other->Commit();
  other->Add(Text("theirs"), Text("3"));
  other->ITRCommit();
  bed.files->SetContent("db/short", Bytes(3));
  // In turn: a file that does not exist, the table's own data file, its own rollback file, a file
  // of 3 bytes, and a table that is still open.
  for (const char* source : {"db/missing", "db/1", "db/1.rol", "db/short", "db/2"}) {
    EXPECT_ANY_THROW(trie->RestoreTableFromTheOtherTable(source)) << source;
    // The uncommitted row survives each failed attempt, so a refused restore does not roll back
    // either.
    EXPECT_EQ(RowsOf(*trie, kLive), Rows({{Text("mine"), Text("1")}}));
  }

  other->Dispose();
  trie->RestoreTableFromTheOtherTable("db/2");
  // "3" got no further than the first phase, so the restored row has the committed "2".
  const Rows theirs = {{Text("theirs"), Text("2")}};
  EXPECT_EQ(RowsOf(*trie, kLive), theirs);
  EXPECT_EQ(RowsOf(*bed.AfterRestart(Loss::kUnsynced).Open(), kLive), theirs);
  // The files of table 2 are gone, since a restore takes them over rather than copying them.
  EXPECT_THAT(bed.files->List("db"), ElementsAre("1", "1.rhp", "1.rol", "short"));
}

// A value's bytes all equal its length in hundreds, so a torn read shows; odd lengths are never committed.
TEST(TrieThreads, ReadersNeverSeeTornOrUncommittedValues) {
  // The temporary Bed goes at the end of this statement; the table keeps alive what it needs.
  const auto trie = Bed().Open();
  const auto nested = trie->GetTable(Text("row"), 0, true, kLive);
  std::atomic<bool> done = false;
  const auto read = [&](LTrie& table, bool view) {
    while (!done) {
      // The prefix {0} leaves out "row", whose value holds the nested table's root and would fail
      // the check below.
      for (LTrieRow& row : table.Iterate({.kind = Kind::kStartsWith, .start = {0}}, view, true)) {
        const Bytes value = row.GetFullValue(view).value();
        ASSERT_EQ(value, Bytes(value.size(), value.size() / 100));
        // Each round writes an odd value and then an even one before it commits, so an odd one may
        // show in the live view alone.
        ASSERT_TRUE(view == kLive || value[0] % 2 == 0);
      }
      std::this_thread::yield();
    }
  };
  std::thread readers[] = {std::thread(read, std::ref(*trie), kCommitted),
                           std::thread(read, std::ref(*nested), kCommitted),
                           std::thread(read, std::ref(*trie), kLive)};
  for (std::uint8_t round = 0; round < 150; ++round) {
    // Round 4 writes 900 bytes of 9 and then 1000 bytes of 10 under the key {0, 4}. The values
    // stay at or below 60, which fits a byte.
    for (const std::uint8_t hundreds : {round % 30 * 2 + 1, round % 30 * 2 + 2}) {
      for (LTrie* table : {trie.get(), static_cast<LTrie*>(nested.get())}) {
        table->Add(Bytes{0, static_cast<std::uint8_t>(round % 7)}, Bytes(hundreds * 100, hundreds));
      }
    }
    // The master's commit publishes the nested table's writes too.
    trie->Commit();
  }
  // Must come before the joins, because the readers loop until they see it.
  done = true;
  for (std::thread& reader : readers) reader.join();
}

}  // namespace
}  // namespace quorvex::test
