#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "storage/faults/fault_runs.h"

namespace quorvex::test {
namespace {

constexpr int kKillsPerDatabase = 25;
constexpr int kSpillEvery = 3;

// A process that advances the workload on real files for ever, and reports each change once it is made.
class Committer {
 public:
  Committer(MixedWorkload& workload, const std::string& folder, int version) {
    int ends[2];
    if (pipe(ends) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("No child process.");
    close(ends[pid_ == 0 ? 0 : 1]);
    if (pid_ == 0) Run(workload, folder, version, ends[1]);
    reports_ = ends[0];
  }
  ~Committer() { close(reports_); }

  // False once the process has ended and all its reports are read.
  bool AwaitChange() {
    char report = 0;
    if (read(reports_, &report, 1) != 1) return false;
    ++acknowledged;
    return true;
  }

  // False when it had ended by itself.
  bool Kill() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    while (AwaitChange()) continue;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  int acknowledged = 0;

 private:
  [[noreturn]] static void Run(MixedWorkload& workload, const std::string& folder, int version, int reports) {
    std::cerr << MessageOf([&] {
      QuorvexEngine engine(WorkloadConfiguration(SystemFiles(), folder));
      do {
        workload.Advance(engine, version++);
      } while (write(reports, "+", 1) == 1);
    }) << '\n';
    _exit(1);
  }

  pid_t pid_ = 0;
  int reports_ = -1;
};

// Reads a copy, which leaves the recovery of the real files to the next process that is to be killed.
std::optional<int> VersionIn(const std::string& folder, MixedWorkload& workload, int oldest) {
  const auto copy = std::make_shared<SimulatedFiles>();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    Bytes content(entry.file_size());
    SystemFiles()->Open(entry.path(), FileAccess::kReadOnly)->Read(0, content);
    copy->SetContent(entry.path(), std::move(content));
  }
  QuorvexEngine engine(WorkloadConfiguration(copy, folder));
  return workload.VersionOf(engine, oldest, oldest + 1);
}

TEST_F(Faults, KilledProcessLosesNothing) {
  const int databases = IsLongRun() ? 40 : 1;
  std::mt19937 random;
  int changes = 0;
  int unacknowledged = 0;
  for (int database = 0; database < databases; ++database) {
    const TempFolder scratch;
    const std::string folder = scratch / "";
    MixedWorkload workload(database, kSpillEvery);
    int version = 0;
    for (int kill = 0; kill < kKillsPerDatabase; ++kill) {
      Committer child(workload, folder, version);
      for (auto awaited = random() % 4; awaited > 0; --awaited) child.AwaitChange();
      usleep(random() % (1000 << random() % 5));  // Up to 16 ms, for fast disks and slow ones.
      ASSERT_TRUE(child.Kill());

      const int acknowledged = version + child.acknowledged;
      const std::optional<int> found = VersionIn(folder, workload, acknowledged);
      ASSERT_TRUE(found) << "database " << database << ", version " << acknowledged;
      unacknowledged += *found - acknowledged;
      version = *found;
    }
    QuorvexEngine engine(WorkloadConfiguration(SystemFiles(), folder));
    ASSERT_TRUE(workload.VersionOf(engine, version, version));
    changes += version;
  }
  std::cout << databases * kKillsPerDatabase << " kills among " << changes << " changes, " << unacknowledged
            << " of them whole but not acknowledged\n";
}

}  // namespace
}  // namespace quorvex::test
