/*
 * Tests the object layer, which stores an entity once and reaches it through index rows in the
 * same table. The helpers build a pet with a primary index on its id and an optional one on its
 * colour, and read back each index row with the entity behind it. Most checks compare that full
 * listing with the expected one, so a row left behind counts as a failure just as a missing one
 * does.
 */
#include <random>

#include "storage/engine/engine_bed.h"

namespace quorvex::test {
namespace {

using BytesProcessing::ToIndex;
using std::string;
using testing::ElementsAre;
using testing::HasSubstr;
using Objects = EngineTest;

// Index 2 gets the primary key appended, so pets of one colour stay apart: colour "x" with id 5
// gives ToIndex(2, "x", 5). A null colour gives no row.
QuorvexObject<string> Pet(int id, const string& name, const std::optional<string>& colour) {
  return {.Indexes = {QuorvexIndex(2, colour), QuorvexIndex::Primary(1, id)},
          .Entity = name,
          .IncludeOldEntityIntoResult = true};
}

// Every index row, with the entity that it leads to.
std::map<Bytes, string> IndexRows(const Transaction& t) {
  std::map<Bytes, string> rows;
  for (const auto& row : t.SelectForward<Bytes, Bytes>("pets"))
    rows[row.Key()] = row.ObjectGet<string>()->Entity;
  return rows;
}

TEST_F(Objects, InsertAndUpdate) {
  Transaction t = Begin();
  const Bytes address = t.ObjectInsert("pets", Pet(5, "A", "x")).PtrToObject.value();
  // Pins the stored bytes exactly, so that a change of encoding shows up even if reading and
  // writing still agree with each other.
  EXPECT_EQ(t.ObjectGetByFixedAddress<string>("pets", address)->ExisingEntity,
            Hex("00 01 41  01 05 01 80000005  02 06 02 78 80000005"));
  t.Commit();

  // An insert that changes nothing writes nothing and returns no address.
  const auto unchanged = t.ObjectInsert("pets", Pet(5, "A", "x"));
  EXPECT_FALSE(unchanged.EntityWasInserted || unchanged.PtrToObject);

  auto read_back = t.Select<Bytes, Bytes>("pets", ToIndex(2, "x", 5)).ObjectGet<string>().value();
  // Only the primary index is listed, so only it changes. The colour row stays and keeps the old
  // id 5 in its key, while both rows lead to the new entity.
  read_back.Indexes = {QuorvexIndex::Primary(1, 6)};
  read_back.Entity = "a longer name";
  EXPECT_EQ(t.ObjectInsert("pets", read_back).PtrToObject, address);
  t.Commit();
  EXPECT_THAT(IndexRows(t), ElementsAre(std::pair(ToIndex(1, 6), "a longer name"),
                                        std::pair(ToIndex(2, "x", 5), "a longer name")));

  // The null colour takes the old colour row away. A fast update writes the object to a new place
  // instead of reusing the old address.
  const auto fast = t.ObjectInsert("pets", Pet(6, "B", std::nullopt), /*speedUpdate=*/true);
  EXPECT_EQ(fast.OldEntity, "a longer name");
  EXPECT_NE(fast.PtrToObject, address);
  t.Commit();
  EXPECT_THAT(IndexRows(t), ElementsAre(std::pair(ToIndex(1, 6), "B")));
}

TEST_F(Objects, RepeatedChangesInOneTransactionLeaveExactIndexRows) {
  std::mt19937 random(7);
  const std::optional<string> colours[] = {"red", "green", std::nullopt};
  std::map<Bytes, string> expected;
  std::map<int, NullableBytes> committed_address;
  Transaction t = Begin();
  for (int step = 0; step < 1500; ++step) {
    const int id = static_cast<int>(random() % 3);
    // Drops all rows of this id from the model first; an insert then adds back those it should
    // have. A removal needs no more than this.
    const bool existed = expected.erase(ToIndex(1, id)) > 0;
    for (const char* colour : {"red", "green"}) expected.erase(ToIndex(2, colour, id));

    if (random() % 4 == 0) {
      t.ObjectRemove("pets", ToIndex(1, id));
    } else {
      const auto& colour = colours[random() % 3];
      // Names have 1 or 21 characters, so objects both grow and shrink when updated.
      auto pet = Pet(id, string(1 + random() % 2 * 20, 'n'), colour);
      // Half of the inserts pass an address noted at the last commit. It may be out of date by
      // now, as the object may have moved or been removed since, and the result must be the same.
      if (random() % 2 == 0) pet.ptrToExisingEntity = committed_address[id];
      ASSERT_EQ(t.ObjectInsert("pets", pet, random() % 4 == 0).OldEntityWasFound, existed) << step;
      expected[ToIndex(1, id)] = pet.Entity;
      if (colour) expected[ToIndex(2, *colour, id)] = pet.Entity;
    }
    // Goes on without a commit four times in five, so that several changes to one id pile up in a
    // single transaction.
    if (random() % 5 != 0) continue;
    t.Commit();
    ASSERT_EQ(IndexRows(t), expected) << step;
    for (int i = 0; i < 3; ++i)
      committed_address[i] = t.Select<Bytes, NullableBytes>("pets", ToIndex(1, i)).Value();
  }
}

TEST_F(Objects, TwoObjectsSwapAUniqueKey) {
  Transaction t = Begin();
  const auto seat = [&](int id, const string& name, int place) {
    QuorvexIndex unique(2, place);
    // Without the id at the end the row key is the place alone, so two objects can claim the same
    // row.
    unique.AddPrimaryToTheEnd = false;
    t.ObjectInsert<string>("pets", {.Indexes = {QuorvexIndex::Primary(1, id), unique}, .Entity = name});
  };
  // In the second pass A takes place 1 while B still has it. When B then moves to place 0, it must
  // not delete row 1, which belongs to A by now.
  for (const int shift : {0, 1}) {
    seat(1, "A", shift);
    seat(2, "B", 1 - shift);
    t.Commit();
  }
  EXPECT_THAT(IndexRows(t),
              testing::IsSupersetOf({std::pair(ToIndex(2, 0), "B"), std::pair(ToIndex(2, 1), "A")}));
}

TEST_F(Objects, UnusableIndexesWriteNothing) {
  const auto primary = QuorvexIndex::Primary(1, 1);
  const std::pair<std::vector<QuorvexIndex>, const char*> cases[] = {
      {{}, "indexes are not supplied"},
      {{primary, QuorvexIndex::Primary(2, 1)}, "primary index can be defined only once"},
      {{QuorvexIndex(2, 1)}, "primary index has to be supplied"},
      {{primary, QuorvexIndex(1, 1)}, "index definition is duplicated"},
      {{QuorvexIndex(2)}, "Not supplied index helping to grab entity"}};
  Transaction t = Begin();
  for (const auto& entry : cases) {
    EXPECT_THAT(MessageOf([&] { t.ObjectInsert<int>("pets", {.Indexes = entry.first}); }),
                HasSubstr(entry.second));
  }
  // The checks must come before the first write, or the refused inserts would have created the
  // table.
  EXPECT_FALSE(engine_->Scheme().IfUserTableExists("pets"));
}

TEST_F(Objects, IdentitiesCountAndWrap) {
  Transaction t = Begin();
  EXPECT_EQ(t.ObjectGetNewIdentity<std::int64_t>("t"), 1);
  EXPECT_EQ(t.ObjectGetNewIdentity<std::int64_t>("t", std::nullopt, 10), 11);
  t.Insert("t", Hex("FF"), INT32_MAX);
  t.Commit();
  // A step of 0 counts as 1, so 11 becomes 12. The counter under key FF is separate and wraps from
  // the largest int to the smallest.
  EXPECT_EQ(t.ObjectGetNewIdentity<std::int64_t>("t", std::nullopt, 0), 12);
  EXPECT_EQ(t.ObjectGetNewIdentity<int>("t", Hex("FF")), INT32_MIN);
  EXPECT_THROW(t.ObjectGetNewIdentity<std::uint8_t>("t"), std::invalid_argument);
}

}  // namespace
}  // namespace quorvex::test
