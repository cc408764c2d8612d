/*
 * Makes each planned change on a simulated disk that fails at one call, and moves that call
 * onwards until the change gets through without meeting it. FailEveryCall takes a new copy of the
 * sound disk for each attempt, and SurviveFailure checks that the broken disk recovers to a whole
 * version and that work can go on. Only after all attempts does the sound disk make the same
 * change, ready for the next version.
 */
#include "storage/faults/fault_runs.h"

namespace quorvex::test {
namespace {

std::optional<int> VersionOn(const Disk& disk, MixedWorkload& workload, int oldest, int newest) {
  QuorvexEngine engine(WorkloadConfiguration(disk, ""));
  return workload.VersionOf(engine, oldest, newest);
}

// Starts an engine and makes the change from `version` on a disk that fails, then carries on as an
// application would once the disk works again. Gives false when the failure was never reached.
bool SurviveFailure(const Disk& disk, MixedWorkload& workload, int version) {
  std::optional<QuorvexEngine> engine;
  const std::string error = MessageOf([&] {
    engine.emplace(WorkloadConfiguration(disk, ""));
    workload.Advance(*engine, version);
  });
  const bool failed = disk->has_failed();
  EXPECT_EQ(error != "no error", failed) << error;
  if (!failed) return false;
  // What the failed disk holds must recover to the state before or after the change, not to a
  // mixture.
  EXPECT_TRUE(VersionOn(disk->AfterRestart(Loss::kTorn, disk->steps()), workload, version, version + 1));

  disk->StopFailing();
  const bool operable = engine && engine->DBisOperable();
  if (!operable) engine.emplace(WorkloadConfiguration(disk, ""));
  // Added to `version`, the bool widens the range by one. An engine that stays operable after a
  // failed commit must still show `version`; after a restart or an immediate change, `version + 1`
  // is right too.
  const bool may_have_happened = !operable || workload.IsImmediate(version);
  const std::optional<int> found = workload.VersionOf(*engine, version, version + may_have_happened);
  EXPECT_TRUE(found) << error;
  if (!found) return false;
  workload.Advance(*engine, *found);
  EXPECT_TRUE(VersionOn(disk->AfterRestart(Loss::kUnsynced), workload, *found + 1, *found + 1)) << error;
  return true;
}

void FailEveryCall(Failure failure, bool with_reads) {
  MixedWorkload workload(1, /*spill_every=*/IsLongRun() ? 8 : 0);
  const int changes = (IsLongRun() ? 12 : 2) * MixedWorkload::kChangesPerRound;
  const Disk sound = std::make_shared<SimulatedFiles>();
  int failures = 0;
  for (int version = 0; version < changes; ++version) {
    for (int step = 0;; ++step, ++failures) {
      SCOPED_TRACE("version " + std::to_string(version) + ", step " + std::to_string(step));
      const Disk disk = sound->AfterKill();
      if (with_reads) disk->CountReads();
      disk->FailAfter(step, failure);
      bool failed = false;
      ASSERT_EQ(MessageOf([&] { failed = SurviveFailure(disk, workload, version); }), "no error");
      // SurviveFailure also gives false when no version matches, so this check must come before
      // that answer is taken for the end of the steps.
      if (testing::Test::HasFailure()) return;
      if (!failed) break;
    }
    QuorvexEngine engine(WorkloadConfiguration(sound, ""));
    workload.Advance(engine, version);
  }
  std::cout << failures << " failures\n";
}

TEST_F(Faults, OneErrorAtEveryCall) { FailEveryCall(Failure::kOnce, /*with_reads=*/true); }
TEST_F(Faults, LastingErrorsFromEveryCall) { FailEveryCall(Failure::kFromThenOn, /*with_reads=*/true); }
TEST_F(Faults, FullDiskFromEveryCall) { FailEveryCall(Failure::kDiskFull, /*with_reads=*/false); }

}  // namespace
}  // namespace quorvex::test
