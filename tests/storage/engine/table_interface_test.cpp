/*
 * Tests the calls that a transaction and its nested tables offer: single rows, ranges, merged
 * tables, data blocks, collections, the key sorter and resources. Many tests read the same data
 * twice, once as the transaction sees it and once as last committed, to show when a change becomes
 * visible. Several restart the engine to see what reached the disk.
 */
#include "storage/engine/engine_bed.h"

namespace quorvex::test {
namespace {

using std::string;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using TableInterface = EngineTest;

TEST_F(TableInterface, RowOperations) {
  Transaction t = Begin();
  const InsertResult first = t.Insert("t", 1, "one");
  EXPECT_FALSE(first.WasUpdated);
  // WasUpdated reports that the key was already there, even though the old value is kept. The
  // unchanged reference proves that nothing was rewritten.
  const InsertResult kept = t.Insert("t", 1, "other", /*dontUpdateIfExists=*/true);
  EXPECT_TRUE(kept.WasUpdated);
  EXPECT_EQ(kept.refToInsertedValue, first.refToInsertedValue);
  EXPECT_EQ((t.Select<int, string>("t", 1).LinkToValue()), first.refToInsertedValue);

  const ChangeKeyResult moved = t.ChangeKey("t", 1, 2);
  const auto direct = t.SelectDirect<int, string>("t", moved.ptrToNewKey);
  EXPECT_EQ(std::pair(direct.Key(), direct.Value()), std::pair(2, string("one")));
  EXPECT_FALSE(t.ChangeKey("t", 1, 3).WasChanged);
  // Neither address came from an earlier call. A direct read has to reject such values instead of
  // returning arbitrary bytes.
  EXPECT_ANY_THROW((t.SelectDirect<int, string>("t", Hex("01 00 00 00 00 40"))));
  EXPECT_ANY_THROW((t.SelectDirect<int, string>("t", Hex("7F 00 00 00 40"))));

  // Writing at offset 2 of a row that does not exist fills the gap with zeros, which gives 00 00
  // AA BB.
  t.InsertPart("t", 5, Hex("AA BB"), 2);
  const auto part = t.Select<int, Bytes>("t", 5);
  // The length is cut to what is there, and start plus length must not overflow. A start at the
  // very end gives an empty part, one beyond it gives null.
  EXPECT_EQ(part.GetValuePart(3, UINT32_MAX), Hex("BB"));
  EXPECT_EQ(part.GetValuePart(4, 1), Bytes{});
  EXPECT_EQ(part.GetValuePart(UINT32_MAX, 2), std::nullopt);
  EXPECT_EQ(part.Value(), Hex("00 00 AA BB"));
  // The same call gave an empty part before Value() was called on this row. Now it gives null, so
  // the order of these checks matters.
  EXPECT_EQ(part.GetValuePart(4, 1), std::nullopt);

  EXPECT_EQ((t.Min<int, string>("t").Key()), 2);
  EXPECT_EQ((t.Max<int, string>("t").Key()), 5);
  EXPECT_EQ(t.RemoveKey("t", 2, /*retrieveDeletedValue=*/true).deletedValue, Text("one"));
  EXPECT_EQ(t.Count("t"), 1U);
}

TEST_F(TableInterface, NullsAndMissingTables) {
  Transaction t = Begin();
  // While the table is missing, even a key type that is not supported just finds nothing. The same
  // read throws further down, once the table exists.
  EXPECT_FALSE((t.Select<bool, int>("t", true).Exists()));
  EXPECT_THAT((t.SelectForwardStartFrom<bool, int>("t", true, true).ToVector()), IsEmpty());
  EXPECT_EQ(t.SelectTable("t", 1, 0).Count(), 0U);
  // Reading must not create the table.
  EXPECT_FALSE(engine_->Scheme().IfUserTableExists("t"));

  t.Insert("t", "null", std::nullopt)->Insert("t", "empty", "");
  // A null key is ignored without an error: nothing is inserted, and the attempted move leaves its
  // row in place. A null value, however, is stored and stays distinct from an empty one.
  EXPECT_FALSE(t.Insert("t", std::optional<string>(), 1).refToInsertedValue);
  EXPECT_FALSE(t.ChangeKey<std::optional<string>>("t", "null", std::nullopt).WasChanged);
  EXPECT_THAT((t.SelectDictionary<string, std::optional<string>>("t")),
              ElementsAre(Pair("empty", ""), Pair("null", std::nullopt)));
  EXPECT_CODE((t.Select<bool, int>("t", true)), UNSUPPORTED_DATATYPE);

  t.Commit();
  t.Insert("t", "lost", 1);
  EXPECT_CODE(t.Insert("t", Bytes(65'536), 1), KEY_IS_TOO_LONG);
  // The refused key undoes all uncommitted work, so "lost" is gone too and only the two committed
  // rows remain.
  EXPECT_EQ(t.Count("t"), 2U);
  EXPECT_CODE(t.InsertPart("t", "a", std::nullopt, 0), PARTIAL_VALUE_CANT_BE_NULL);
}

TEST_F(TableInterface, RangeSelections) {
  Fill("t", {1, 2, 3, 5, 6, 7});
  Transaction t = Begin();
  // The last number in a FromTo call asks for rows ahead of the start. From 5 exclusive to 6 with
  // 2 extra gives 2, 3, 6, and an empty range still gives the rows before it, as many as exist.
  // SkipFrom does not count the start key: from 3, skipping 1 passes over 5 and yields 6, 7.
  const std::pair<Sequence<Row<int, int>>, std::vector<int>> cases[] = {
      {t.SelectBackward<int, int>("t"), {7, 6, 5, 3, 2, 1}},
      {t.SelectForwardStartFrom<int, int>("t", 5, false), {6, 7}},
      {t.SelectBackwardStartFrom<int, int>("t", 3, true), {3, 2, 1}},
      {t.SelectForwardFromTo<int, int>("t", 2, true, 6, false), {2, 3, 5}},
      {t.SelectBackwardFromTo<int, int>("t", 6, false, 2, true), {5, 3, 2}},
      {t.SelectForwardFromTo<int, int>("t", 5, false, 6, true, 2), {2, 3, 6}},
      {t.SelectForwardFromTo<int, int>("t", 2, true, 1, true, 5), {1}},
      {t.SelectBackwardFromTo<int, int>("t", 5, true, 3, true, 2), {7, 6, 5, 3}},
      {t.SelectForwardSkip<int, int>("t", 4), {6, 7}},
      {t.SelectBackwardSkip<int, int>("t", 4), {2, 1}},
      {t.SelectForwardSkipFrom<int, int>("t", 3, 1), {6, 7}},
      {t.SelectBackwardSkipFrom<int, int>("t", 4, 1), {2, 1}}};
  for (const auto& [rows, expected] : cases) {
    // Each sequence is walked twice, here and through ToVector, and must give the same rows both
    // times.
    EXPECT_EQ(Keys(rows), expected);
    std::vector<int> values;
    for (const auto& kept : rows.ToVector()) values.push_back(kept.Value());
    EXPECT_EQ(values, expected);
  }

  // Made before the table exists and read after the insert, which shows that the search runs only
  // when the rows are walked.
  const auto made_before = t.SelectForwardStartsWith<string, int>("words", "ab");
  t.InsertHashSet("words", std::set<string>{"a", "ab", "abc", "b"}, false);
  EXPECT_THAT(Keys(made_before), ElementsAre("ab", "abc"));
  EXPECT_THAT(Keys(t.SelectBackwardStartsWith<string, int>("words", "ab")), ElementsAre("abc", "ab"));
  // The committed view is empty, as the words have not been committed yet.
  EXPECT_THAT(Keys(t.SelectForwardStartsWith<string, int>("words", "ab", true)), IsEmpty());
  // No key starts with "abx", so the prefix is shortened until some do: "ab" finds two.
  EXPECT_THAT(Keys(t.SelectForwardStartsWithClosestToPrefix<string, int>("words", "abx")),
              ElementsAre("ab", "abc"));
  EXPECT_THAT(Keys(t.SelectBackwardStartsWithClosestToPrefix<string, int>("words", "abx")),
              ElementsAre("abc", "ab"));
}

TEST_F(TableInterface, MergesTablesByKey) {
  Fill("A", {1, 3});
  Fill("B", {2, 3});
  Transaction t = Begin();
  const auto spell = [](const auto& rows) {
    string text;
    for (const auto& row : rows) text += row.TableName + std::to_string(row.Value());
    return text;
  };
  // A table listed twice is read once, and a missing one is skipped. Both tables hold key 3, and
  // in this call and the next their rows come out in the order of the list.
  EXPECT_EQ(spell(t.Multi_SelectForwardFromTo<int, int>({"A", "none", "B", "A"}, 0, true, 9, true)),
            "A1B2A3B3");
  EXPECT_EQ(spell(t.Multi_SelectBackwardFromTo<int, int>({"B", "A"}, 9, true, 0, true)), "B3A3B2A1");
  // Merging compares raw keys, so tables whose keys differ in length, here four bytes against one,
  // are refused.
  t.Insert("C", Hex("80"), 0);
  EXPECT_CODE(spell(t.Multi_SelectForwardFromTo<Bytes, int>({"A", "C"}, Hex("00"), true, Hex("FF"), true)),
              KEYS_IN_TABLES_HAVE_DIFFERENT_SIZE);
}

TEST_F(TableInterface, LazyRowsNoticeARecreatedTable) {
  Fill("t", {1});
  Transaction t = Begin();
  const auto lazy = t.Select<int, int>("t", 1);
  // From here on a row takes its value along when it is selected. The earlier row only keeps a
  // link into the file, which becomes useless when the file is recreated.
  t.SetValuesLazyLoadingIsOn(false);
  const auto held = t.Select<int, int>("t", 1);
  t.RemoveAllKeys("t", /*withFileRecreation=*/true);
  EXPECT_EQ(held.Value(), 1);
  EXPECT_CODE(lazy.Value(), TABLE_WAS_CHANGED_LINKS_ARE_NOT_ACTUAL);
  // The transaction never committed, yet the table is empty after the restart: recreating the file
  // takes effect at once.
  Restart();
  EXPECT_EQ(Begin().Count("t"), 0U);
}

TEST_F(TableInterface, DataBlocks) {
  Transaction t = Begin();
  t.Technical_SetTable_OverwriteIsNotAllowed("t");
  const Bytes address = t.InsertDataBlockWithFixedAddress("t", std::nullopt, "short");
  const Bytes block = t.InsertDataBlock("t", std::nullopt, Text("plain")).value();
  // The row keeps both references, the plain one first. That one takes 16 bytes, which is why the
  // other is read at offset 16 below.
  t.Insert("t", 1, BytesProcessing::Concat(block, address));
  t.Commit();
  // A block with a fixed address can grow without its address changing, so the reference stored in
  // the row stays valid.
  EXPECT_EQ(t.InsertDataBlockWithFixedAddress("t", address, "much longer"), address);
  EXPECT_EQ(t.SelectDataBlockWithFixedAddress<string>("t", address), "much longer");

  // The longer text is not committed, so the committed view must still find the short one at the
  // same address.
  const auto committed = t.Select<int, Bytes>("t", 1, /*AsReadVisibilityScope=*/true);
  EXPECT_EQ(committed.GetDataBlock(0), Text("plain"));
  EXPECT_EQ(committed.GetDataBlockWithFixedAddress<string>(16), "short");
  // The reference of a plain block is not a fixed address and has to be refused.
  EXPECT_THROW(t.InsertDataBlockWithFixedAddress("t", block, "x"), std::invalid_argument);
}

TEST_F(TableInterface, Collections) {
  Transaction t = Begin();
  t.SynchronizeTables("flat", "deep");
  t.InsertDictionary("flat", std::map<int, string>{{2, "x"}, {3, "c"}}, false);
  // The last argument makes the new map replace the old one: key 3 goes and key 2 changes. With
  // false, as above, existing rows would stay.
  t.InsertDictionary("flat", std::map<int, string>{{1, "a"}, {2, "b"}}, true);
  // The set sits in slot 1 of row 7 and the nested table in slot 0, so neither may disturb the
  // other.
  t.InsertHashSet("deep", 7, std::set{5, 6}, 1, false);
  t.InsertTable("deep", 7, 0).InsertDictionary("row", std::map<int, int>{{1, 2}}, 0, true);
  t.Commit();
  EXPECT_THAT((t.SelectDictionary<int, string>("flat")), ElementsAre(Pair(1, "a"), Pair(2, "b")));
  EXPECT_THAT((t.SelectHashSet<int, int>("deep", 7, 1)), ElementsAre(5, 6));
  EXPECT_THAT((t.SelectTable("deep", 7, 0).SelectDictionary<string, int, int>("row", 0)),
              ElementsAre(Pair(1, 2)));
  // Replacing with an empty set removes all its members.
  t.InsertHashSet("deep", 7, std::set<int>{}, 1, true);
  EXPECT_THAT((t.SelectHashSet<int, int>("deep", 7, 1)), IsEmpty());
}

TEST_F(TableInterface, NestedWritesSurviveTheirHandlesAndCommits) {
  Transaction t = Begin();
  // The handle is a temporary and is gone after this line, but its rows must still be part of the
  // commit.
  t.InsertTable("t", 1, 0).Insert(1, "a")->Insert(2, "b");
  NestedTable kept = t.InsertTable("t", 2, 0);
  t.Commit();
  kept.Insert(5, "late");
  EXPECT_TRUE((kept.Select<int, string>(5).Exists()));
  EXPECT_FALSE((kept.Select<int, string>(5, /*AsReadVisibilityScope=*/true).Exists()));
  // Another thread sees only committed rows, so it counts none, while this thread already sees row
  // 5.
  EXPECT_EQ(InBackground([&] { return kept.Count(); }).get(), 0U);

  NestedTable twin = t.InsertTable("t", 2, 0);
  // Closing one handle twice must neither fail nor close the table for the other handle, which
  // still has an uncommitted row.
  twin.CloseTable();
  twin.CloseTable();
  t.Commit();
  EXPECT_EQ(kept.Count(), 1U);

  Restart();
  t = Begin();
  const auto row = t.SelectTable("t", 2, 0).Select<int, string>(5);
  EXPECT_EQ(row.Value(), "late");
  EXPECT_THAT(Keys(t.Select<int, Bytes>("t", 1).GetTable(0).SelectBackward<int, string>()),
              ElementsAre(2, 1));
}

TEST_F(TableInterface, NestedTableIsReadUnderItsRowsNewKeyBeforeTheCommit) {
  Transaction t = Begin();
  t.InsertTable("t", 1, 0).Insert(5, 5);
  t.Commit();
  // The nested table was committed under key 1. Until the next commit, a read under key 2 has to
  // follow the move.
  t.ChangeKey("t", 1, 2);
  EXPECT_EQ(t.SelectTable("t", 2, 0).Count(), 1U);
}

TEST_F(TableInterface, NestedWritePermission) {
  Transaction t = Begin();
  NestedTable writable = t.InsertTable("t", 1, 0);
  writable.Insert(1, Bytes{});
  // A table reached through a row of a writable table is writable too, and likewise read-only when
  // the outer one is.
  writable.Select<int, Bytes>(1).GetTable(0).Insert(9, 9);

  NestedTable read_only = t.SelectTable("t", 1, 0);
  EXPECT_EQ(read_only.GetTable(1, 0).Count(), 1U);
  EXPECT_CODE(read_only.Insert(2, 2), DBINTABLE_CHANGEDATA_FROMSELECTVIEW);
  EXPECT_CODE(read_only.InsertDataBlock(std::nullopt, Hex("01")), DBINTABLE_CHANGEDATA_FROMSELECTVIEW);
  EXPECT_CODE((read_only.Select<int, Bytes>(1).GetTable(0).RemoveAllKeys()),
              DBINTABLE_CHANGEDATA_FROMSELECTVIEW);

  // Slot 5 holds no table. Writes to it are dropped and return nothing, whereas a read-only table
  // that exists throws.
  NestedTable missing = t.SelectTable("t", 1, 5);
  EXPECT_FALSE(missing.Insert(1, 1).refToInsertedValue);
  EXPECT_EQ(missing.InsertDataBlock(std::nullopt, Hex("01")), std::nullopt);

  // A new transaction on the same thread ends the older one, which leaves its nested handles
  // unusable.
  const Transaction newer = Begin();
  EXPECT_CODE(writable.Insert(3, 3), TRANSACTION_DOESNT_EXIST);
}

TEST_F(TableInterface, SorterAppliesAtCommit) {
  Fill("t", {1, 2, 3, 4});
  Transaction t = Begin();
  t.InsertRandomKeySorter("t", 9, 0);
  t.Rollback();
  // The sorter keeps one pending action per key, and the last one counts. Row 1 keeps its value
  // because its insert is cancelled, row 2 ends with 21 and row 3 is removed.
  t.InsertRandomKeySorter("t", 1, 10);
  t.RemoveRandomKeySorter("t", 1);  // Only cancels.
  t.RemoveRandomKeySorter("t", 2);
  t.InsertRandomKeySorter("t", 2, 20);
  t.InsertRandomKeySorter("t", 2, 21);
  t.RemoveRandomKeySorter("t", 3);
  EXPECT_THROW(t.RemoveRandomKeySorter("t", std::nullopt), std::invalid_argument);
  // Nothing pending shows in the table before the commit.
  EXPECT_THAT(KeysIn(t, "t"), ElementsAre(1, 2, 3, 4));
  t.Commit();
  EXPECT_THAT((t.SelectDictionary<int, int>("t")), ElementsAre(Pair(1, 1), Pair(2, 21), Pair(4, 4)));

  t.InsertRandomKeySorter("t", 5, 5);
  // Writes key 5 into the table early, so cancelling the later insert alone would leave the row
  // behind.
  t.RandomKeySorter.Flush("t");
  t.InsertRandomKeySorter("t", 5, 50);
  t.RemoveRandomKeySorter("t", 5);  // After a flush it removes as well.
  t.Commit();
  EXPECT_THAT(KeysIn(t, "t"), ElementsAre(1, 2, 4));
}

TEST_F(TableInterface, ResourcesAgreeWithTheirTable) {
  QuorvexResources* resources = &engine_->Resources();
  resources->Insert("volatile", 1, {.HoldOnDisk = false});
  resources->Insert("img2", 2, {.HoldOnDisk = false});
  resources->Insert("img2", 2);  // Equal to the cache, but not yet on file.
  // The empty name is skipped, both here and in the selection below.
  resources->Insert(std::map<string, int>{{"img1", 1}, {"txt", 1}, {"gone", 1}, {"", 1}},
                    {.FastUpdates = true});
  // The value goes to the disk only, so the cached 1 must be dropped or the selection would not
  // give 3.
  resources->Insert("txt", 3, {.HoldInMemory = false});
  resources->Remove("gone");
  EXPECT_THAT(resources->Select<int>(std::vector<string>{"txt", "volatile", "gone", ""}),
              ElementsAre(Pair("gone", 0), Pair("txt", 3), Pair("volatile", 1)));

  const auto steps = files_->steps();
  resources->Insert("img1", 1);
  // Writing a value that is already on file must cost no disk access.
  EXPECT_EQ(files_->steps(), steps);
  files_->FailAfter(0, Failure::kOnce);
  EXPECT_EQ(MessageOf([&] { resources->Insert("img1", 7); }), "Quorvex.QuorvexResources err: \"in Insert\"!");
  // After a failed write the cache must still show the old value and not the 7 that never reached
  // the disk.
  EXPECT_EQ(resources->Select<int>("img1"), 1);

  Restart();
  // The old pointer belonged to the engine that Restart has destroyed.
  resources = &engine_->Resources();
  EXPECT_EQ(resources->Select<int>("volatile"), 0);
  // Writes to the very names that the loop is walking over; each must be visited once, so that 1
  // and 2 become 10 and 20.
  for (const auto& [name, value] : resources->SelectStartsWith<int>("img"))
    resources->Insert(name, value * 10);
  EXPECT_THAT(resources->SelectStartsWith<int>("img", {.SortingAscending = false}).ToVector(),
              ElementsAre(Pair("img2", 20), Pair("img1", 10)));
}

}  // namespace
}  // namespace quorvex::test
