#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "storage/trie/file_system.h"

namespace quorvex::test {

// A disk in memory that knows what has been synced, and that can fail at any step or lose its power.
// It must be owned by a std::shared_ptr.
class SimulatedFiles final : public IFileSystem, public std::enable_shared_from_this<SimulatedFiles> {
 public:
  enum class Failure {
    kOnce,        // That step fails; a write is cut halfway. Later steps work.
    kFromThenOn,  // That step and every later one fail, as if the machine had stopped.
    kDiskFull,    // From that step on, no file can be made or grow. All else works.
  };
  enum class Loss {
    kNothing,   // The system wrote everything out in time.
    kUnsynced,  // Every write and folder entry that was not synced.
    kTorn,      // A random part of those, sector by sector and entry by entry.
  };

  // A write that would make a file longer than `largest_file` finds the disk full.
  explicit SimulatedFiles(std::int64_t largest_file = 64 << 20) : largest_file_(largest_file) {}

  // A step is any call that changes or syncs something, and after CountReads() any that only looks, too.
  std::int64_t steps() const;
  void CountReads();
  // Makes the step after `steps_from_now` more raise std::system_error.
  void FailAfter(std::int64_t steps_from_now, Failure failure);
  bool has_failed() const;
  void StopFailing();
  // Calls `observer` before each step. It may look at this disk, but not change it.
  void BeforeEachStep(std::function<void()> observer);
  // From now on, syncing a file or folder whose path ends so does nothing.
  void IgnoreSyncsOf(std::string ending);

  // A new disk holding what would be found after a restart at this moment.
  std::shared_ptr<SimulatedFiles> AfterRestart(Loss loss, std::uint32_t seed = 0) const;
  // A copy with no file open, as a killed process leaves it: what was not synced is there, but can be lost.
  std::shared_ptr<SimulatedFiles> AfterKill() const;

  Bytes Content(const std::string& path) const;
  // Durable at once.
  void SetContent(const std::string& path, Bytes content);

  std::unique_ptr<IFile> Open(const std::string& path, FileAccess access) override;
  bool Exists(const std::string& path) override;
  bool IsSameFile(const std::string& a, const std::string& b) override;
  std::vector<std::string> List(const std::string& folder) override;
  void Remove(const std::string& path) override;
  void Rename(const std::string& from, const std::string& to) override;
  void SyncFolder(const std::string& folder) override;
  void CreateFolder(const std::string& folder) override;

 private:
  class File;
  struct Inode;
  using Entries = std::map<std::string, std::shared_ptr<Inode>>;

  // A creation (no `from`), a removal (no `to`) or a renaming.
  struct FolderChange {
    std::string from;
    std::string to;
    std::shared_ptr<Inode> inode;

    void ApplyTo(Entries& entries) const;
  };

  bool StepFails(bool needs_room);
  void Step(bool needs_room = false);
  void ReadStep();
  [[noreturn]] void FailStep() const;
  bool SyncIsIgnored(const std::string& path) const;
  void Change(FolderChange change);

  const std::int64_t largest_file_;
  mutable std::recursive_mutex mutex_;
  Entries entries_;
  Entries durable_entries_;
  std::vector<FolderChange> unsynced_changes_;
  std::set<std::string> folders_;
  std::vector<std::string> ignored_syncs_;
  std::int64_t steps_ = 0;
  std::int64_t failing_step_ = -1;
  bool has_failed_ = false;
  Failure failure_ = Failure::kOnce;
  bool count_reads_ = false;
  std::function<void()> observer_;
};

}  // namespace quorvex::test
