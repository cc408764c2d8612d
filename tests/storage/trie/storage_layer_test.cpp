/*
 * Checks the storage below the trie: the views it gives, the undo records it keeps on disk, and
 * the restoring of files. Overwrites reach the data file only after the bytes they replace are in
 * the ".rol" file and the ".rhp" helper says how much of that file counts; opening uses both to
 * undo an unfinished commit. Tests with a parameter run for disk, memory and remote storage alike,
 * while the others look at the files of one kind directly.
 */
#include <random>

#include "storage/trie/memory_storage.h"
#include "storage/trie/trie_bed.h"

namespace quorvex::test {
namespace {

using testing::HasSubstr;

class StorageOfEachKind : public testing::TestWithParam<eStorage> {};
INSTANTIATE_TEST_SUITE_P(, StorageOfEachKind,
                         testing::Values(eStorage::DISK, eStorage::MEMORY, eStorage::RemoteInstance));

// Overwrites overlap freely here, and come often enough to be written out in the middle of a cycle.
TEST_P(StorageOfEachKind, BothViewsAgreeWithPlainByteArrays) {
  const Bed bed(GetParam());
  const auto storage = bed.OpenBytes();
  // The fixed seed makes each run issue the same writes, so a failure can be repeated.
  std::mt19937 random(1);
  storage->Table_WriteToTheEnd(Bytes(60'000, 7));
  storage->Commit();
  // Asks for more than there is: a read stops at the end, here after 64 + 60,000 bytes.
  Bytes committed = storage->Table_Read(kCommitted, 0, 1 << 20);
  Bytes live = committed;

  for (int cycle = 0; cycle < 12; ++cycle) {
    for (int i = 0; i < 2500; ++i) {
      const Bytes data(1 + random() % 40, random());
      // Keeps the whole write inside the existing bytes, since an overwrite may not extend the
      // file.
      const std::size_t offset = random() % (live.size() - data.size());
      storage->Table_WriteByOffset(offset, data);
      std::ranges::copy(data, live.begin() + offset);
    }
    ASSERT_EQ(storage->Table_Read(kLive, 0, 1 << 20), live);
    ASSERT_EQ(storage->Table_Read(kCommitted, 0, 1 << 20), committed);
    // Cycles take turns: a full commit, a first phase that is then rolled back, and a plain
    // rollback. Neither of the last two may change the committed view.
    if (cycle % 3 == 0) {
      storage->Commit();
      committed = live;
    } else {
      if (cycle % 3 == 1) storage->TransactionalCommit();
      ASSERT_EQ(storage->Table_Read(kCommitted, 0, 1 << 20), committed);
      // Memory storage leaves nothing on disk to restart from. For the others, a restart with torn
      // writes must undo the pending cycle.
      if (GetParam() != eStorage::MEMORY) {
        ASSERT_EQ(bed.AfterRestart(Loss::kTorn, cycle).OpenBytes()->Table_Read(kLive, 0, 1 << 20), committed);
      }
      storage->TransactionalRollback();
      live = committed;
    }
  }
}

TEST_P(StorageOfEachKind, AppendsAreContiguousAndHiddenUntilCommitted) {
  const auto storage = Bed(GetParam()).OpenBytes();
  std::int64_t end = 64;
  for (const std::size_t size : {10, 600'000, 600'000, 1'048'577, 0, 5}) {
    // The fill value tells the appends apart, and each must return the end of the one before, also
    // after an empty append.
    EXPECT_EQ(storage->Table_WriteToTheEnd(Bytes(size, size % 251)), end);
    end += size;
  }
  // 1,048,577 % 251 = 150, so the last seven bytes are two from the large append and five from the
  // last one.
  EXPECT_EQ(storage->Table_Read(kLive, end - 7, 100), Bytes({150, 150, 5, 5, 5, 5, 5}));
  EXPECT_EQ(storage->Table_Read(kCommitted, 60, 100), Bytes(4));
  // The committed view ends at 64. Reading exactly there gives nothing, and starting one byte
  // later throws.
  EXPECT_EQ(storage->Table_Read(kCommitted, 64, 1), Bytes());
  EXPECT_THROW(storage->Table_Read(kCommitted, 65, 1), std::overflow_error);
  storage->Rollback();
  // The reported length falls back to 64, but the next Commit brings it to `end` again: the
  // rolled-back appends keep their place.
  EXPECT_EQ(storage->Length(), 64);
  storage->Commit();
  EXPECT_EQ(storage->Length(), end);
}

TEST(Storage, RefusesOverwritesItCannotUndo) {
  const auto disk = Bed().OpenBytes();
  disk->Table_WriteToTheEnd(Bytes(10));
  EXPECT_EQ(MessageOf([&] { disk->Table_WriteByOffset(0, {}); }),
            "FSR.WriteByOffset: data == null || data.Length == 0");
  // Bytes 60 to 67 would cross the end of the file at 64. An overwrite has to lie wholly on one
  // side of it.
  EXPECT_EQ(MessageOf([&] { disk->Table_WriteByOffset(60, Bytes(8)); }),
            "FSR.WriteByOffset: offset < _fsData.Length && offset + data.Length > _fsData.Length");

  const auto memory = Bed(eStorage::MEMORY).OpenBytes();
  // Memory storage accepts an empty write where the disk storage refuses it.
  memory->Table_WriteByOffset(0, {});
  EXPECT_EQ(MessageOf([&] { memory->Table_WriteByOffset(64, Bytes(1)); }),
            "FSR.WriteByOffset: offset + data.Length > _fsData.EOF");
}

TEST(Storage, SavesPriorBytesAtTheFiveHundredAndFirstOverwrite) {
  const Bed bed;
  const auto storage = bed.OpenBytes();
  storage->Table_WriteToTheEnd(Bytes(2000, 0xAA));
  storage->Commit();
  // The step of 3 leaves a gap between the two-byte writes, so each keeps its own undo record. All
  // 500 are held back, and the helper is still empty.
  for (int i = 0; i < 500; ++i) storage->Table_WriteByOffset(64 + 3 * i, Bytes(2));
  EXPECT_EQ(bed.files->Content("db/1.rhp"), Bytes());
  storage->Table_WriteByOffset(2000, Bytes(2));
  // Each record takes 1 + 5 + 4 + 2 = 12 bytes, and 501 of them make 6012 = 0x177C. The byte 80 in
  // front marks the helper as valid.
  EXPECT_EQ(bed.files->Content("db/1.rhp"), Hex("80 00 00 00 00 00 17 7C"));
  EXPECT_TRUE(StartsWith(bed.files->Content("db/1.rol"), Hex("01 0000000040 00000002 AAAA 01 0000000043")));
  storage->Commit();
  EXPECT_EQ(bed.files->Content("db/1.rhp"), Hex("80 00 00 00 00 00 00 00"));
}

TEST(Storage, OpeningUndoesOnlyWhatAValidHelperCovers) {
  // Each record is 01, a five-byte offset, a four-byte length and the old bytes: 11 bytes here, so
  // both take 22 = 0x16.
  const std::string two_records = "01 0000000000 00000001 AA  01 0000000001 00000001 BB";
  const struct {
    std::string helper;
    std::size_t data_length;
    bool finish;
    Bytes first_bytes;
  } cases[] = {
      {"80 00 00 00 00 00 00 16", 64, false, {0xAA, 0xBB}},
      {"80 00 00 00 00 00 00 15", 64, false, {0xAA, 1}},
      {"80 00 00 00 00 FF 00 00", 64, false, {0xAA, 0xBB}},
      {"80 00 00 00 00 00 00 16", 64, true, {1, 1}},
      {"80 00 00 00 00 00 00 16", 0, false, {0, 0}},
      {"00 00 00 00 00 00 00 00", 64, false, {1, 1}},
      {"80 00 00", 64, false, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.helper);
    const Bed bed;
    bed.files->SetContent("db/1", Bytes(c.data_length, 1));
    bed.files->SetContent("db/1.rol", Hex(two_records));
    bed.files->SetContent("db/1.rhp", Hex(c.helper));
    const auto storage = OpenStorage(kTableFile, {.FinishPendingCommit = c.finish}, bed.configuration);
    EXPECT_EQ(storage->Table_Read(kCommitted, 0, 2), c.first_bytes);
    // The reset helper must itself be synced; otherwise a second crash could bring the old records
    // back into force.
    EXPECT_EQ(bed.files->AfterRestart(Loss::kUnsynced)->Content("db/1.rhp"), Hex("80 00 00 00 00 00 00 00"));
  }
}

TEST(Storage, OpeningReportsWhatItCannotUse) {
  const Bed bed;
  EXPECT_THROW(bed.Open("db/name"), std::invalid_argument);
  bed.files->SetContent("db/1", Bytes(64));
  bed.files->SetContent("db/1.rol", Bytes(131'072, 9));
  // The helper vouches for 22 bytes, but the rollback file does not start with 01, so opening
  // fails.
  bed.files->SetContent("db/1.rhp", Hex("80 00 00 00 00 00 00 16"));
  EXPECT_THAT(MessageOf([&] { bed.Open(); }), HasSubstr("FSR INIT FAILED: db/1"));

  // With a covered length of 0 the same content no longer matters, and opening empties the file.
  bed.files->SetContent("db/1.rhp", Hex("80 00 00 00 00 00 00 00"));
  bed.Open();
  EXPECT_EQ(bed.files->Content("db/1.rol"), Bytes());
}

TEST(Storage, RealFilesAreOpenToOneTableAtATime) {
  const TempFolder folder;
  SystemFiles()->CreateFolder(folder / "a/b/");
  const auto first = LTrie::Open(folder / "a/b/1", {}, {});
  EXPECT_CODE(LTrie::Open(folder / "a/b/1", {}, {}), DB_IS_NOT_OPERABLE);
  first->Dispose();
  // The result is not kept, so the table closes at once and does not hold its files.
  LTrie::Open(folder / "a/b/1", {}, {});
  // The override to memory means that no file named "2" appears in the folder.
  LTrie::Open(folder / "a/b/2",
              {.AlternativeTableStorageType = eStorage::MEMORY, .StorageWasOverriden = true}, {});
  EXPECT_THAT(SystemFiles()->List(folder / "a/b"), testing::ElementsAre("1", "1.rhp", "1.rol"));
}

TEST(Storage, RestoreAfterDisposalLeavesNoOldBytesToUndo) {
  const Bed bed;
  const auto storage = bed.OpenBytes();
  // An offset may be given as big-endian bytes, and in fewer than five of them, as the next line
  // shows.
  storage->Table_WriteByOffset(Hex("00 00 00 00 02"), Bytes(8, 1));
  EXPECT_EQ(storage->Table_Read(kLive, Hex("01"), 2), Hex("00 01"));
  // Leaves undo records for bytes 2 to 9. Applied to the restored file, they would put zeros among
  // the sevens.
  storage->TransactionalCommit();
  storage->Table_Dispose();
  bed.files->SetContent("db/2", Bytes(64, 7));
  storage->RestoreTableFromTheOtherTable("db/2");
  EXPECT_EQ(storage->Table_Read(kCommitted, 0, 64), Bytes(64, 7));
}

TEST(Storage, RestoresFromAnotherFileSystem) {
  // The other folder must lie on a different file system, since a rename cannot cross that border
  // and the content has to be copied.
  if (!std::filesystem::is_directory("/dev/shm")) GTEST_SKIP() << "There is no second file system.";
  const TempFolder here;
  const TempFolder elsewhere("/dev/shm");
  const Bytes content(2'500'000, 5);
  SystemFiles()->Open(elsewhere / "copy", FileAccess::kExclusive)->Write(0, content);
  const auto storage = OpenStorage(here / "1", {}, {});
  storage->RestoreTableFromTheOtherTable(elsewhere / "copy");
  EXPECT_EQ(storage->Table_Read(kCommitted, 0, 1 << 22), content);
  // The source is gone after the restore, just as it is within one file system.
  EXPECT_THAT(SystemFiles()->List(elsewhere / ""), testing::IsEmpty());
}

TEST(MemoryStorage, GrowsByItsRuleAndReadsUpToItsCapacity) {
  MemoryStorage fixed(1024, 102'400);
  fixed.Write_ByOffset(299'999, Bytes{9});
  // 300,000 bytes are needed, and the room grows from 1024 in steps of 102,400: 1024 + 3 * 102,400
  // = 308,224.
  EXPECT_EQ(fixed.MemorySize(), 308'224);
  EXPECT_EQ(fixed.Write_ToTheEnd({}), 300'000);
  // Reads go past the last written byte up to the room: four zeros are left here, and a start at
  // the room's end gives null.
  EXPECT_EQ(fixed.Read(308'220, 10), Bytes(4));
  EXPECT_EQ(fixed.Read(308'224, 1), std::nullopt);
  fixed.Clear(false);
  // Clear(false) does not wipe the bytes, so the old one can still be read.
  EXPECT_EQ(fixed.Read(299'999, 1), Bytes{9});

  MemoryStorage doubling(0, 0, MemoryStorage::eMemoryExpandStartegy::MULTIPLY_CAPACITY_BY_2);
  doubling.Writes_ByOffsets({{1, {1}}, {20, {2}}});
  EXPECT_EQ(doubling.MemorySize(), 30);
  // The data ends after the highest write, at 20 + 1, whatever the room is.
  EXPECT_EQ(doubling.GetFullData().size(), 21);
}

}  // namespace
}  // namespace quorvex::test
