/*
 * Tests that the backup log written beside a table is enough to rebuild it. A backup on a
 * simulated disk records what the tables do, a restorer replays it into a new folder, and the copy
 * is compared with the committed rows of the original. The clock is a plain variable that tests
 * move to make the log change files. Some tests write elements or damage the log directly instead.
 */
#include "storage/trie/backup_restorer.h"
#include "storage/trie/trie_bed.h"

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Backups : public testing::Test {
 protected:
  Backups() { Start(); }

  void Start() {
    // The clock reads `now` through `this`, so moving it takes effect in a running backup.
    bed.configuration.Backup = std::make_shared<Backup>("backup", bed.files, [this] { return now; });
  }

  // Gives the percentages reported.
  std::vector<int> Restore(const std::string& folder) {
    std::vector<int> reports;
    BackupRestorer restorer{folder, "backup", {}, bed.files};
    // Must be added before StartRestoration(), which makes the reports. -1 stands for the final
    // one.
    restorer.OnRestore.push_back(
        [&](const auto& at) { reports.push_back(at.Finished ? -1 : at.ReadinessInProcent); });
    restorer.StartRestoration();
    return reports;
  }

  void ExpectRestoredCopyOf(LTrie& trie) {
    // A new number each time, so that no copy is laid over an earlier one.
    const std::string folder = "copy" + std::to_string(++copies);
    Restore(folder);
    EXPECT_EQ(RowsOf(*bed.Open(folder + "/1"), kLive), RowsOf(trie, kCommitted));
  }

  const std::string kFirstFile = "backup/quorvex_ibp_20240229000000.ibp";
  // One minute before midnight, so a small move changes the day.
  std::chrono::system_clock::time_point now = std::chrono::sys_days(2024y / 2 / 29) + 23h + 59min;
  Bed bed;
  int copies = 0;
};

TEST_F(Backups, WritesTheDocumentedElements) {
  Backup& backup = *bed.configuration.Backup;
  const auto journal = Backup::BackupFileNamesParser::ParseFilename("_QuorvexTranJrnl");
  backup.WriteBackupElement(journal, BackupElement::kRollbackWrite, 200, Bytes{7});
  backup.WriteBackupElement(5, BackupElement::kHelperWrite, 200, Bytes{8});
  backup.WriteBackupElement(5, BackupElement::kFilesDeleted, 200, Bytes{9});
  // Refused before anything is written, as the content compared next shows.
  EXPECT_THROW(backup.WriteBackupElement(5, BackupElement::kRollbackRecreated), std::invalid_argument);
  EXPECT_EQ(bed.files->Content(kFirstFile), Hex("00000012 FFFFFFFFFFFFFFFD 01 80000000000000C8 07"
                                                "00000012 0000000000000005 02 8000000000000000 08"
                                                "00000009 0000000000000005 05"));
  EXPECT_EQ(Backup::BackupFileNamesParser::ParseFilenameBack(journal), "_QuorvexTranJrnl");

  backup.SetIncrementalBackupFileIntervalMin(1);
  now += 9min;
  backup.WriteBackupElement(5, BackupElement::kDataRecreated);
  // The time is now 00:08 but the file is named for 00:05, so the interval of 1 is not taken
  // literally.
  EXPECT_THAT(bed.files->List("backup"), ElementsAre(testing::_, "quorvex_ibp_20240301000500.ibp"));
  // The first file has 22 + 22 + 13 = 57 bytes and the second 13, and 57 of 70 is 81 percent.
  EXPECT_THAT(Restore("copy"), ElementsAre(0, 81, 100, -1));
  EXPECT_THAT(bed.files->List("copy"), ElementsAre("5"));
  // The path given as a folder is an existing file, so the folder cannot be made.
  EXPECT_CODE(Backup(kFirstFile, bed.files), BACKUP_FOLDER_CREATE_FAILED);
}

TEST_F(Backups, RestoredTableEqualsTheOriginalWhateverHappenedToIt) {
  EXPECT_THAT(Restore("empty"), ElementsAre(-1));
  auto trie = bed.Open();
  // Overwrites three short rows and adds a large one under the value itself, so each call leaves
  // both kinds of work in the log.
  const auto write = [&](std::string_view value) {
    for (const char* key : {"a", "b", "bc"}) trie->Add(Text(key), Text(value));
    trie->Add(Text(value), Bytes(150'000, 1));
  };
  write("one");
  trie->Commit();
  now += 2min;
  write("two");
  // Only the first phase: the copy must still show the rows of the last full commit.
  trie->ITRCommit();
  ExpectRestoredCopyOf(*trie);

  trie->Dispose();  // Undone by the opening.
  trie = bed.Open();
  trie->Add(Text("c"), Text("c"));
  trie->Commit();
  ExpectRestoredCopyOf(*trie);

  // Although the clock goes back two days, what follows must be replayed after what came before.
  now -= 48h;
  write("six");
  trie->ITRCommit();
  trie->RemoveAll(true);
  ExpectRestoredCopyOf(*trie);

  const auto other = bed.Open("db/2");
  other->Add(Text("other"), Bytes(1'500'000, 2));
  other->Commit();
  other->Dispose();
  trie->RestoreTableFromTheOtherTable("db/2");
  ExpectRestoredCopyOf(*trie);
}

TEST_F(Backups, TornElementIsCutBeforeAnythingFollowsIt) {
  // Without a pause the new backup goes on in the torn file; after a day it begins another and the
  // torn one is no longer the newest.
  for (const auto pause : {0h, 24h}) {
    bed.Open()->RemoveAll(true);
    const std::string newest = "backup/" + bed.files->List("backup").back();
    // Closed first, because SetContent() gives the path a new inode that an open file would not
    // see.
    bed.configuration.Backup->Dispose();
    Bytes content = bed.files->Content(newest);
    Append(content, Hex("00000051 00000000"));
    bed.files->SetContent(newest, content);

    now += pause;
    Start();
    const auto trie = bed.Open();
    trie->Add(Text("a"), Text("1"));
    trie->Commit();
    ExpectRestoredCopyOf(*trie);
  }
}

TEST_F(Backups, RestorerRefusesDamagedElements) {
  for (const char* element : {"00000001 00", "0000000A 0000000000000001 00 80",
                              "00000012 0000000000000001 00 7FFFFFFFFFFFFFFF 01"}) {
    // Replaces the whole file, so the damaged element is the first one read.
    bed.files->SetContent(kFirstFile, Hex(element));
    EXPECT_THROW(Restore("copy"), QuorvexException) << element;
  }
}

}  // namespace
}  // namespace quorvex::test
