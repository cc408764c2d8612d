#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/routine.h"

namespace platform {

// Held while a reply from another thread or process is awaited. The test player then runs no faster than
// real time, so that time-outs mean what they say.
class OutstandingWork {
 public:
  OutstandingWork();
  OutstandingWork(const OutstandingWork&) : OutstandingWork() {}
  OutstandingWork& operator=(const OutstandingWork&) = default;
  ~OutstandingWork();

  static bool Any();
};

// Work on a thread of its own. It runs to its end even if the Job is dropped, and the engine waits for it
// before shutting down. It must touch no object, handle or service: share results through a shared_ptr.
// An exception that escapes it is logged.
class Job {
 public:
  // A job that is already done.
  Job() = default;
  static Job Start(std::function<void()> work);

  bool IsDone() const;
  // For a routine: `co_await job.Done();`
  Wait Done() const;
  // Blocks the calling thread.
  void Join() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Runs the tasks on as many threads as there are cores to spare, beginning them in order, and returns when
// all are done. They are bound by the same rules as the work of a Job. Any thread may call.
void InParallel(const std::vector<std::function<void()>>& tasks);

// Blocks until every job has ended.
void JoinAllJobs();

}  // namespace platform
