#include "storage/faults/fault_runs.h"

namespace quorvex::test {
namespace {

constexpr int kRound = MixedWorkload::kChangesPerRound;

struct Plan {
  int first_round = 0;
  int rounds = 1;
  int spill_every = 0;
  // The life after a crash is cut too, at one in so many of its steps; with 0 it only reads.
  int second_cut_odds = 0;
  const char* ignored_sync = nullptr;
};

// Runs the workload once. Before each of its steps it takes the disks that a crash would leave, and starts an
// engine on each. That one recovers, reads everything and makes the next change, and is cut in the same way.
class PowerLossRun {
 public:
  explicit PowerLossRun(const Plan& plan) : plan_(plan), workload_(plan.first_round, plan.spill_every) {
    const Disk disk = std::make_shared<SimulatedFiles>();
    const int first = plan.first_round * kRound;
    if (first > 0) {
      QuorvexEngine engine(WorkloadConfiguration(disk, ""));
      for (int version = 0; version < first; ++version) workload_.Advance(engine, version);
    }
    if (plan.ignored_sync) disk->IgnoreSyncsOf(plan.ignored_sync);
    Live(disk, {first, first}, plan.rounds * kRound,
         [&](const Versions& allowed) { FirstCut(*disk, allowed); });
  }

  std::string first_loss;
  int cuts = 0;
  int second_cuts = 0;

 private:
  struct Versions {
    int oldest;
    int newest;
  };
  using Cut = std::function<void(const Versions&)>;

  // Whatever has been acknowledged, or has been seen after a restart, must stay.
  void Live(const Disk& disk, Versions allowed, int changes, const Cut& cut) {
    const auto try_cut = [&] {
      if (cut && first_loss.empty()) cut(allowed);
    };
    disk->BeforeEachStep(try_cut);
    try {
      QuorvexEngine engine(WorkloadConfiguration(disk, ""));
      const std::optional<int> found = workload_.VersionOf(engine, allowed.oldest, allowed.newest);
      if (!found) throw std::runtime_error("lost or torn");
      for (allowed = {*found, *found}; changes > 0; --changes) {
        workload_.Advance(engine, allowed.newest++);
        ++allowed.oldest;
      }
      try_cut();
    } catch (const std::exception& error) {
      if (first_loss.empty()) {
        first_loss = "version " + std::to_string(allowed.oldest) + ", cut " + std::to_string(cuts) + ": " +
                     error.what();
      }
    }
    disk->BeforeEachStep(nullptr);
  }

  void FirstCut(const SimulatedFiles& disk, const Versions& allowed) {
    ++cuts;
    for (const Disk& left :
         {disk.AfterKill(), disk.AfterRestart(Loss::kUnsynced), disk.AfterRestart(Loss::kTorn, random_())}) {
      if (plan_.second_cut_odds == 0) {
        Live(left, allowed, 0, nullptr);
      } else {
        Live(left, allowed, 1, [&](const Versions& still_allowed) { SecondCut(*left, still_allowed); });
      }
    }
  }

  void SecondCut(const SimulatedFiles& disk, const Versions& allowed) {
    if (random_() % plan_.second_cut_odds != 0) return;
    ++second_cuts;
    const Loss loss = random_() % 2 == 0 ? Loss::kUnsynced : Loss::kTorn;
    Live(disk.AfterRestart(loss, random_()), allowed, 0, nullptr);
  }

  const Plan plan_;
  MixedWorkload workload_;
  std::mt19937 random_;
};

void ExpectNoLoss(const Plan& plan) {
  const PowerLossRun run(plan);
  EXPECT_EQ(run.first_loss, "");
  std::cout << run.cuts << " cuts, and " << run.second_cuts << " in the lives after them\n";
}

// Four rounds hold every kind of change, and the first split of a vector leaf.
TEST_F(Faults, PowerLossInANewDatabase) {
  ExpectNoLoss({.rounds = 4, .second_cut_odds = IsLongRun() ? 1 : 100});
}

TEST_F(Faults, PowerLossInAGrownDatabase) {
  if (!IsLongRun()) return ExpectNoLoss({.first_round = 5});
  ExpectNoLoss({.first_round = 4, .rounds = 8, .second_cut_odds = 100});
  ExpectNoLoss({.first_round = 2, .spill_every = 2});
}

TEST_F(Faults, PowerLossRunNoticesAMissingSync) {
  for (const char* ending : {"10000001", ".rol", ".rhp", "Jrnl", "Schema", "db", "far"}) {
    EXPECT_NE(PowerLossRun({.rounds = 2, .ignored_sync = ending}).first_loss, "") << ending;
  }
}

}  // namespace
}  // namespace quorvex::test
