/*
 * Provides thread numbers, a reader-writer lock with one upgradeable holder, and a gate that
 * threads wait at. Each lock or gate guards its state with one mutex, and waiting threads test
 * that state again whenever a condition variable wakes them. The upgradeable holder may enter the
 * read or write lock on top of its own hold, whereas other repeated entries throw.
 */
#include "storage/encoding/locks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>

namespace quorvex {
namespace {

constexpr char kReentry[] = "Recursive entry is not allowed for this lock.";
constexpr char kNotHeld[] = "The lock is being released without being held.";

}  // namespace

ThreadId NextThreadId() {
  static std::atomic<ThreadId> last{0};
  return ++last;
}

// The caller must hold mutex_. The upgradeable holder is not refused here, since it may go on to
// read or write.
void DbReaderWriterLock::RefuseReentry(ThreadId thread) const {
  if (writer_ == thread || std::ranges::count(readers_, thread) > 0) throw std::logic_error(kReentry);
}

void DbReaderWriterLock::Release(ThreadId& holder) {
  const std::lock_guard guard(mutex_);
  if (holder != CurrentThreadId()) throw std::logic_error(kNotHeld);
  holder = kNoThread;
  changed_.notify_all();
}

void DbReaderWriterLock::EnterReadLock() {
  const ThreadId self = CurrentThreadId();
  std::unique_lock guard(mutex_);
  RefuseReentry(self);
  // Writers are waiting for the upgradeable holder, so it must not wait for them.
  changed_.wait(guard, [&] { return upgrader_ == self || (writer_ == kNoThread && waiting_writers_ == 0); });
  readers_.push_back(self);
}

void DbReaderWriterLock::ExitReadLock() {
  const std::lock_guard guard(mutex_);
  if (std::erase(readers_, CurrentThreadId()) == 0) throw std::logic_error(kNotHeld);
  // Only writers wait for readers to leave, so nobody needs waking before the last reader is out.
  if (readers_.empty() && waiting_writers_ > 0) changed_.notify_all();
}

void DbReaderWriterLock::EnterWriteLock() {
  const ThreadId self = CurrentThreadId();
  std::unique_lock guard(mutex_);
  RefuseReentry(self);
  // Counted before the wait, so that newly arriving readers and upgraders hold back and cannot
  // keep the writer out for ever.
  ++waiting_writers_;
  changed_.wait(guard, [&] {
    return writer_ == kNoThread && readers_.empty() && (upgrader_ == kNoThread || upgrader_ == self);
  });
  --waiting_writers_;
  writer_ = self;
}

void DbReaderWriterLock::ExitWriteLock() { Release(writer_); }

void DbReaderWriterLock::EnterUpgradeableReadLock() {
  const ThreadId self = CurrentThreadId();
  std::unique_lock guard(mutex_);
  RefuseReentry(self);
  if (upgrader_ == self) throw std::logic_error(kReentry);
  changed_.wait(guard,
                [&] { return writer_ == kNoThread && upgrader_ == kNoThread && waiting_writers_ == 0; });
  upgrader_ = self;
}

void DbReaderWriterLock::ExitUpgradeableReadLock() { Release(upgrader_); }

void DbThreadsGator::RequireAlive() const {
  if (disposed_) throw std::logic_error("The gate has been disposed.");
}

bool DbThreadsGator::PutGateHere(int milliseconds) {
  std::unique_lock guard(mutex_);
  RequireAlive();
  // Remembers the number of openings on arrival, so a thread still passes if the gate closes again
  // before it wakes. Having seen 4, it finds 5 and goes on although open_ is false.
  const auto may_pass = [this, seen = openings_] { return open_ || openings_ != seen; };
  if (milliseconds != kNoTimeLimit) {
    // Gives false when the time runs out with the gate still shut.
    return opened_.wait_for(guard, std::chrono::milliseconds(milliseconds), may_pass);
  }
  opened_.wait(guard, may_pass);
  return true;
}

bool DbThreadsGator::OpenGate() {
  const std::lock_guard guard(mutex_);
  RequireAlive();
  open_ = true;
  ++openings_;
  opened_.notify_all();
  return true;
}

bool DbThreadsGator::CloseGate() {
  const std::lock_guard guard(mutex_);
  RequireAlive();
  open_ = false;
  return true;
}

void DbThreadsGator::Dispose() {
  const std::lock_guard guard(mutex_);
  // Leaves the gate open so that threads already waiting get through, while later calls to wait,
  // open or close throw.
  disposed_ = open_ = true;
  opened_.notify_all();
}

}  // namespace quorvex
