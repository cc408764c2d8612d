#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace quorvex {

// A serial number for each thread. Unlike native ids, it is never given to a later thread.
using ThreadId = std::int64_t;
inline constexpr ThreadId kNoThread = -1;
ThreadId NextThreadId();
inline ThreadId CurrentThreadId() {
  thread_local const ThreadId id = NextThreadId();
  return id;
}

// A reader-writer lock with an upgradeable mode. Waiting writers go before new readers. Entering it again,
// or leaving a mode that the thread does not hold, raises std::logic_error; only the holder of the
// upgradeable mode may go on to the write or read mode.
class DbReaderWriterLock {
 public:
  void EnterReadLock();
  void ExitReadLock();
  void EnterWriteLock();
  void ExitWriteLock();
  void EnterUpgradeableReadLock();
  void ExitUpgradeableReadLock();

  // The standard spellings, for std::unique_lock and std::shared_lock.
  void lock() { EnterWriteLock(); }
  void unlock() { ExitWriteLock(); }
  void lock_shared() { EnterReadLock(); }
  void unlock_shared() { ExitReadLock(); }

 private:
  void RefuseReentry(ThreadId thread) const;
  void Release(ThreadId& holder);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<ThreadId> readers_;
  ThreadId writer_ = kNoThread;
  ThreadId upgrader_ = kNoThread;
  int waiting_writers_ = 0;
};

// The same lock without the upgradeable mode.
class DbReaderWriterSpinLock : private DbReaderWriterLock {
 public:
  using DbReaderWriterLock::EnterReadLock;
  using DbReaderWriterLock::EnterWriteLock;
  using DbReaderWriterLock::ExitReadLock;
  using DbReaderWriterLock::ExitWriteLock;
};

// A gate that stays open, for every thread, until it is closed.
class DbThreadsGator {
 public:
  static constexpr int kNoTimeLimit = -1;

  explicit DbThreadsGator(bool gateIsOpen = true) : open_(gateIsOpen) {}

  // Waits for the gate to open; false when the time ran out first.
  bool PutGateHere(int milliseconds = kNoTimeLimit);
  bool OpenGate();
  bool CloseGate();
  // Releases the threads that wait. Any later use raises std::logic_error.
  void Dispose();

 private:
  void RequireAlive() const;

  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_;
  bool disposed_ = false;
  std::uint64_t openings_ = 0;  // Lets a waiter through even if the gate closes again before it wakes.
};

}  // namespace quorvex
