// One table under power cuts, failing file operations and damaged bytes.

#include "storage/encoding/endian.h"
#include "storage/trie/trie_bed.h"

namespace quorvex::test {
namespace {

Bytes KeyOf(std::uint16_t number) { return CopyBytes(EncodeOrdered(number)); }

// Runs a fixed series of commits, keeping track of the states that a restart may find.
class Workload {
 public:
  explicit Workload(const Bed& bed) : bed_(bed) {}

  // False when an error ended it.
  bool Run() {
    try {
      // "db/2" is filled before the main table is opened. Until then `trie` is null and both row
      // sets are empty, so after an error here a restart may find only an empty table.
      const auto other = bed_.Open("db/2");
      other->Add(Text("other"), Text("table"));
      other->Commit();
      other->Dispose();

      trie = bed_.Open();
      Change(0, 40, 1);
      // Numbers 20 to 39 are written a second time, some at another length: number 20 goes from 62
      // bytes to 64, while 21 stays at 60.
      Change(20, 60, 2);
      Step({}, [&] { trie->RemoveAll(true); });
      Change(0, 10, 3);
      if (bed_.configuration.Storage == eStorage::DISK) {
        Step({{Text("other"), Text("table")}}, [&] { trie->RestoreTableFromTheOtherTable("db/2"); });
      }
      Change(5, 8, 4);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  bool Allows(const Rows& found) const { return found == acknowledged || found == attempted_; }

  std::shared_ptr<LTrie> trie;
  Rows acknowledged;

 private:
  // If `work` throws, `acknowledged` keeps the old rows while `attempted_` holds the new. Both
  // stay allowed, because a commit that reported an error may still have reached the disk.
  void Step(Rows result, const std::function<void()>& work) {
    attempted_ = std::move(result);
    work();
    acknowledged = attempted_;
  }

  void Change(int first, int last, std::uint8_t fill) {
    Rows result = acknowledged;
    for (int i = first; i < last; ++i) result[KeyOf(i * 37)] = Bytes(60 + i % 3 * fill, fill);
    Step(result, [&] {
      for (int i = first; i < last; ++i) trie->Add(KeyOf(i * 37), ViewOf(result[KeyOf(i * 37)]));
      trie->Commit();
    });
  }

  const Bed& bed_;
  Rows attempted_;
};

bool ReopensWhole(const Bed& restarted, const Workload& workload) {
  try {
    Rows rows;
    const auto trie = restarted.Open();
    for (LTrieRow& row : trie->Iterate({}, kCommitted, false)) rows[row.Key] = row.GetFullValue(kCommitted);
    return trie->Count(kCommitted) == rows.size() && workload.Allows(rows);
  } catch (const QuorvexException&) {
    return false;
  }
}

// Cuts the power at each step in turn, and again during each recovery; counts the restarts that went wrong.
int CountLosses(eStorage kind, const char* ignored_sync = nullptr) {
  int losses = 0;
  std::uint32_t seed = 0;
  // Each round gives a new bed one more step before the power goes. The loop ends with the first
  // round in which the workload runs to its end.
  for (int step = 0, finished = false; !finished; ++step) {
    const Bed bed(kind);
    if (ignored_sync) bed.files->IgnoreSyncsOf(ignored_sync);
    bed.files->FailAfter(step, Failure::kFromThenOn);
    Workload workload(bed);
    finished = workload.Run();
    for (const Loss loss : {Loss::kNothing, Loss::kUnsynced, Loss::kTorn, Loss::kTorn, Loss::kTorn}) {
      const Bed restarted = bed.AfterRestart(loss, ++seed);
      // Looks through a further restart, so that `restarted` itself is still unopened when its
      // recovery is interrupted below.
      losses += !ReopensWhole(restarted.AfterRestart(Loss::kNothing), workload);
      // The cut comes 0 to 6 steps into the recovery, varying with the seed: seed 9 gives 2.
      restarted.files->FailAfter(seed % 7, Failure::kFromThenOn);
      // The result is ignored, as this opening may well fail; what counts is the state that the
      // next restart finds.
      ReopensWhole(restarted, workload);
      losses += !ReopensWhole(restarted.AfterRestart(Loss::kTorn, seed), workload);
    }
  }
  return losses;
}

TEST(TrieFaults, PowerCutLeavesTheOldOrTheNewState) {
  EXPECT_EQ(CountLosses(eStorage::DISK), 0);
  EXPECT_EQ(CountLosses(eStorage::RemoteInstance), 0);
}

TEST(TrieFaults, EverySyncIsNeeded) {
  for (const char* ending : {"db/1", ".rol", ".rhp", "db"}) {
    // Ignoring the syncs of one kind of file must cause a loss, which also shows that the test
    // above would notice a missing sync.
    EXPECT_GT(CountLosses(eStorage::DISK, ending), 0) << ending;
  }
}

TEST(TrieFaults, FailedOperationIsReportedAndLosesNothing) {
  for (int step = 0;; ++step) {
    SCOPED_TRACE(step);
    const Bed bed;
    bed.files->CountReads();
    bed.files->FailAfter(step, Failure::kOnce);
    Workload workload(bed);
    const bool finished = workload.Run();
    // Exactly one must hold: an error hidden from the caller and an error without a failed
    // operation are both wrong.
    ASSERT_NE(finished, bed.files->has_failed());
    if (finished) break;
    ASSERT_TRUE(ReopensWhole(bed.AfterRestart(Loss::kTorn, step), workload));
    if (!workload.trie || !workload.trie->TableIsOperable()) continue;

    // A table that stays operable has dropped the failed change, and goes on working.
    workload.trie->Add(Text("later"), Text("row"));
    workload.trie->Commit();
    // This commit bypasses `Step`, so the expected rows are brought up to date by hand.
    workload.acknowledged[Text("later")] = Text("row");
    ASSERT_EQ(RowsOf(*bed.AfterRestart(Loss::kUnsynced).Open(), kLive), workload.acknowledged);
  }
}

TEST(TrieFaults, NodeThatLinksItselfEndsTheWalk) {
  Bytes content = Hex("01 01 0000000040");
  content.resize(64);
  Append(content, Hex("0013 0000000000 01 00 0000000040 02 00 0000000040"));
  const Bed bed;
  bed.files->SetContent(kTableFile, content);
  EXPECT_THROW(bed.Open()->IterateForwardForMinimal(kLive, true), QuorvexException);
}

}  // namespace
}  // namespace quorvex::test
