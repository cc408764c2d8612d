/*
 * Checks tables that live inside a row of another table. Opening one through GetTable gives a
 * shared handle whose root lies in a 64-byte slot of the row's value; its writes belong to the
 * master's transaction, so the master commits them or rolls them back. The tests change the row
 * under an open handle by renaming, overwriting, removing or rolling back, and then compare what
 * the handle sees with what a restarted table finds on disk.
 */
#include "storage/trie/trie_bed.h"

namespace quorvex::test {
namespace {

class NestedTrie : public testing::Test {
 protected:
  // Creates the row or the slot where it is absent, because the third argument is true; with
  // false, GetTable returns null instead.
  static std::shared_ptr<NestedTableInternal> Insert(LTrie& parent, std::string_view key, int index = 0) {
    return parent.GetTable(Text(key), index, true, kLive);
  }

  // The rows of a nested table as the next start would find them.
  std::optional<Rows> Stored(std::string_view key, int index = 0) const {
    // Whatever was not synced is dropped here, so rows found afterwards were durably committed.
    const auto reopened = bed.AfterRestart(Loss::kUnsynced).Open();
    const auto table = reopened->GetTable(Text(key), index, false, kCommitted);
    return table ? std::optional(RowsOf(*table, kCommitted)) : std::nullopt;
  }

  // Commits a nested table with the rows `kOne` under "row".
  std::shared_ptr<NestedTableInternal> Committed() {
    const auto table = Insert(*master, "row");
    table->Add(Text("a"), Text("1"));
    master->Commit();
    return table;
  }

  const Rows kOne = {{Text("a"), Text("1")}};
  const Rows kTwo = {{Text("a"), Text("1")}, {Text("b"), Text("2")}};
  Bed bed;
  std::shared_ptr<LTrie> master = bed.Open();
};

TEST_F(NestedTrie, RootLiesInItsSlotAndOpenersShareOneTable) {
  const auto table = Insert(*master, "row", 3);
  // Index 3 needs four slots of 64 bytes, hence 256. Its root starts at 3 * 64 = 192, and the row
  // count lies 7 bytes into the root.
  EXPECT_EQ(master->GetKey(Text("row"), kLive, false).Value, Bytes(256));
  table->Add(Text("a"), Text("1"));
  master->Commit();
  EXPECT_EQ(master->GetKey(Text("row"), kCommitted, true).GetPartialValue(192 + 7, 8, kCommitted),
            Hex("0000000000000001"));
  EXPECT_EQ(master->GetTable(Text("row"), 4, false, kLive), nullptr);
  EXPECT_EQ(master->GetTable(Text("other"), 0, false, kLive), nullptr);
  EXPECT_CODE(master->GetTable(Text("row"), LTrie::kMaxTableIndex + 1, true, kLive),
              DYNAMIC_DATA_BLOCK_VALUE_IS_BIG);

  // This second opening returns the same object, so it takes two CloseTable calls before the table
  // stops working.
  EXPECT_EQ(master->GetTable(Text("row"), 3, false, kCommitted), table);
  table->CloseTable();
  EXPECT_EQ(table->Count(kLive), 1);
  table->CloseTable();
  EXPECT_THROW(table->Count(kLive), TableNotOperableException);
}

TEST_F(NestedTrie, ChangesOutliveClosedHandlesAtAnyDepth) {
  const auto outer = Insert(*master, "row");
  const auto inner = Insert(*outer, "deeper", 1);
  // The outer handle is closed before anything is committed, yet the commit below must still write
  // both the inner root and the outer row that holds it.
  outer->CloseTable();
  master->Commit();
  // True while the table has no uncommitted changes, and false from the first write on.
  EXPECT_TRUE(inner->UseCache());
  inner->Add(Text("a"), Text("1"));
  EXPECT_FALSE(inner->UseCache());
  // Closed with a change pending: the master still commits it and lets go of the table afterwards.
  inner->CloseTable();
  master->Commit();
  EXPECT_FALSE(inner->TableIsOperable() || outer->TableIsOperable());

  const auto reopened = bed.AfterRestart(Loss::kUnsynced).Open();
  EXPECT_EQ(RowsOf(*Insert(*Insert(*reopened, "row"), "deeper", 1), kCommitted), kOne);
}

TEST_F(NestedTrie, FailedWriteRollsTheMasterBack) {
  const auto table = Committed();
  master->Add(Text("plain"), Text("x"));
  table->Add(Text("a"), Text("9"));
  // The nested failure rolls the master back, which also takes away "plain" and the value "9". The
  // commit that follows therefore has nothing of them left to publish.
  EXPECT_CODE(table->Add(Bytes(70'000), Bytes()), KEY_IS_TOO_LONG);
  master->Commit();
  EXPECT_EQ(master->Count(kCommitted), 1);
  EXPECT_EQ(RowsOf(*table, kLive), kOne);
  EXPECT_EQ(Stored("row"), kOne);
}

TEST_F(NestedTrie, FailedOpeningRollsBackOnlyForTheWriter) {
  const Link damaged = master->Add(Text("row"), Bytes(64)).link;
  // The value length starts 3 bytes into the record, after the flag and the key length. It now
  // claims 0x7FFFFFFF bytes, so reading the row fails.
  master->Storage().Table_WriteByOffset(damaged + 3, Hex("7F FF FF FF"));
  master->Commit();
  master->Add(Text("plain"), Text("x"));
  // A reader's failed opening must leave the writer's uncommitted "plain" alone; the same failure
  // on the writer's side rolls it back.
  EXPECT_THROW(master->GetTable(Text("row"), 0, false, kCommitted), QuorvexException);
  EXPECT_EQ(master->Count(kLive), 2);
  EXPECT_THROW(Insert(*master, "row"), QuorvexException);
  EXPECT_EQ(master->Count(kLive), 1);
}

TEST_F(NestedTrie, CloseAllEndsOneOpeningAndReleasesNothing) {
  const auto table = Committed();
  master->CloseAll();
  // A second call finds no opening left, and the count stays at 0 instead of going negative.
  master->CloseAll();
  EXPECT_EQ(table->quantityOpenReads(), 0);
  EXPECT_EQ(RowsOf(*table, kLive), kOne);
}

TEST_F(NestedTrie, FollowsItsRowThroughMovesAndBackAgain) {
  const auto table = Committed();
  const auto move_and_write = [&] {
    table->Add(Text("b"), Text("2"));
    // Slot 5 widens the row's value from 64 to 384 bytes, so the record has to move in addition to
    // being renamed.
    const auto sibling = Insert(*master, "row", 5);
    master->ChangeKey(Text("row"), Text("moved"));
    master->ITRCommit();
    EXPECT_EQ(RowsOf(*table, kCommitted), kOne);
    return sibling;
  };

  const auto undone_sibling = move_and_write();
  master->ITRRollBack();
  // The sibling was created within the transaction that was undone, so its handle has no table to
  // go back to, while `table` returns to the row "row".
  EXPECT_THROW(undone_sibling->Count(kLive), TableNotOperableException);
  EXPECT_EQ(RowsOf(*table, kLive), kOne);
  table->Add(Text("b"), Text("2"));
  master->Commit();
  EXPECT_EQ(Stored("row"), kTwo);
  // Brings the table back to `kOne`, which the second run of the lambda expects in the committed
  // view.
  table->Remove(Text("b"));
  master->Commit();

  move_and_write();
  master->ITRCommitFinished();
  EXPECT_EQ(RowsOf(*table, kCommitted), kTwo);
  EXPECT_EQ(Stored("moved"), kTwo);
  EXPECT_EQ(Stored("row"), std::nullopt);
}

TEST_F(NestedTrie, OverwrittenRowEmptiesItAndIsNotWrittenTo) {
  const auto table = Committed();
  // The row exists, so this Add changes nothing and the nested table keeps its root.
  master->Add(Text("row"), Bytes(64, 7), /*dontUpdateIfExists=*/true);
  EXPECT_EQ(RowsOf(*table, kLive), kOne);

  master->Remove(Text("row"));
  // Removal empties the table in the live view alone until it is committed, and a rollback brings
  // the rows back.
  EXPECT_EQ(RowsOf(*table, kLive), Rows());
  EXPECT_EQ(RowsOf(*table, kCommitted), kOne);
  master->RollBack();
  table->Add(Text("b"), Text("2"));
  EXPECT_EQ(RowsOf(*table, kLive), kTwo);

  master->Add(Text("row"), Bytes(64, 7));
  // The row now holds plain bytes. Writing a root into it would destroy them, so the write is
  // refused; the sevens below show that this refusal does not roll back the master.
  EXPECT_THROW(table->Add(Text("c"), Text("3")), TableNotOperableException);
  master->Commit();
  EXPECT_EQ(master->GetKey(Text("row"), kCommitted, false).Value, Bytes(64, 7));
  EXPECT_EQ(RowsOf(*table, kCommitted), Rows());
}

TEST_F(NestedTrie, RowMadeAgainUnderARenamedKeyGetsItsOwnTable) {
  const auto original = Committed();
  // The rollback has to come first: it puts "row" back for the second pass, whereas a commit
  // leaves it renamed for good.
  for (const bool commit : {false, true}) {
    master->ChangeKey(Text("row"), Text("moved"));
    const auto fresh = Insert(*master, "row");
    EXPECT_EQ(RowsOf(*fresh, kLive), Rows());
    fresh->Add(Text("z"), Text("9"));
    commit ? master->Commit() : master->RollBack();
    EXPECT_EQ(fresh->TableIsOperable(), commit);
    EXPECT_EQ(RowsOf(*original, kLive), kOne);
  }
  EXPECT_EQ(Stored("moved"), kOne);
  EXPECT_EQ(Stored("row"), Rows({{Text("z"), Text("9")}}));
}

}  // namespace
}  // namespace quorvex::test
