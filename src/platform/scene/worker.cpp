/*
 * Runs work off the main thread, either as a Job with its own thread or as a batch that the caller
 * helps to finish. Start records each job in the RunningJobs service, which JoinAllJobs later
 * drains. A process-wide atomic counts the work still outstanding.
 */
#include "platform/scene/worker.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/guarded.h"

namespace platform {
namespace {

std::atomic<int> outstanding_count = 0;

struct RunningJobs {
  std::vector<Job> jobs;
};

}  // namespace

OutstandingWork::OutstandingWork() { ++outstanding_count; }
OutstandingWork::~OutstandingWork() { --outstanding_count; }
bool OutstandingWork::Any() { return outstanding_count > 0; }

struct Job::State {
  std::future<void> end;
};

Job Job::Start(std::function<void()> work) {
  // The count rises here, on the starting thread, so there is no gap before the new thread runs.
  auto run = [work = std::move(work), outstanding = std::make_unique<OutstandingWork>()]() mutable {
    Guarded("a worker", std::exchange(work, nullptr));
    // Released before the future becomes ready, so a job that reports itself done no longer
    // counts.
    outstanding.reset();
  };
  Job job;
  job.state_ = std::make_shared<State>(State{std::async(std::launch::async, std::move(run))});
  std::vector<Job>& running = Service<RunningJobs>().jobs;
  // The last reference to a std::async future blocks in its destructor until the work ends. Only
  // finished jobs are dropped here, so starting one never waits for another.
  std::erase_if(running, [](const Job& other) { return other.IsDone(); });
  running.push_back(job);
  return job;
}

bool Job::IsDone() const {
  return !state_ || state_->end.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Wait Job::Done() const {
  return Until([job = *this] { return job.IsDone(); });
}

void Job::Join() const {
  if (state_) state_->end.wait();
}

void InParallel(const std::vector<std::function<void()>>& tasks) {
  // More would add little speed, and each holds working memory of its own.
  constexpr size_t kMostThreads = 4;
  // hardware_concurrency may return 0 when unknown; the floor of 2 still leaves one core to spare.
  const size_t spare_cores = std::max(std::thread::hardware_concurrency(), 2u) - 1;
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic increment gives each index to one thread only.
    for (size_t i = next++; i < tasks.size(); i = next++) Guarded("a worker", tasks[i]);
  };
  // The caller counts as one thread: 10 tasks on 8 cores start 3 others. Declared after `next` and
  // `work`, the jthreads are joined before those go out of scope.
  std::vector<std::jthread> others;
  while (others.size() + 1 < std::min({tasks.size(), spare_cores, kMostThreads})) others.emplace_back(work);
  work();
}

void JoinAllJobs() {
  for (const Job& job : std::exchange(Service<RunningJobs>().jobs, {})) job.Join();
}

}  // namespace platform
