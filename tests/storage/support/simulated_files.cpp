/*
 * Keeps files in memory in two states, what a program sees and what a loss of power would leave,
 * with the unsynced edits between them in order. Folder entries are kept the same way, apart from
 * the contents. Changes and syncs first pass a step counter, which can call an observer or raise a
 * failure, and then act. The restart and kill methods build a new disk from these states and leave
 * this one as it was. One recursive mutex guards the whole disk, since its methods call each other
 * while holding it.
 */
#include "storage/support/simulated_files.h"

#include <numeric>
#include <random>
#include <system_error>
#include <utility>

namespace quorvex::test {
namespace {

// A disk writes a sector whole or not at all.
constexpr std::int64_t kSectorSize = 512;

[[noreturn]] void Fail(std::errc error) { throw std::system_error(std::make_error_code(error)); }

// A write within one sector or, without data, a change of length.
struct Edit {
  // Without data, this is the new length.
  std::int64_t position;
  Bytes data;

  void ApplyTo(Bytes& content) const {
    // An edit without data sets the length, up or down. One with data can only lengthen the
    // content: 4 bytes at 10 in a content of 5 make it 14 long, with zeros at 5 to 9.
    if (data.empty() || position + data.size() > content.size()) content.resize(position + data.size());
    std::ranges::copy(data, content.begin() + position);
  }
};

}  // namespace

// Applying `unsynced` in order to `durable` gives `content`. Open files share the inode, so they
// go on working after their path is removed or renamed.
struct SimulatedFiles::Inode {
  Bytes content;
  Bytes durable;
  std::vector<Edit> unsynced;
  // Set by an exclusive Open() and cleared when that File is destroyed.
  bool locked = false;

  void Apply(Edit edit) {
    edit.ApplyTo(content);
    unsynced.push_back(std::move(edit));
  }
};

class SimulatedFiles::File final : public IFile {
 public:
  File(std::shared_ptr<SimulatedFiles> disk, std::string path, std::shared_ptr<Inode> inode, bool locks)
      : disk_(std::move(disk)), path_(std::move(path)), inode_(std::move(inode)), locks_(locks) {}

  ~File() override {
    // The guard ends with this body, before the members go, so the mutex still exists even if this
    // file held the last reference to the disk.
    const std::lock_guard lock(disk_->mutex_);
    if (locks_) inode_->locked = false;
  }

  std::int64_t Length() const override {
    const std::lock_guard lock(disk_->mutex_);
    return std::ssize(inode_->content);
  }

  std::size_t Read(std::int64_t position, MutableByteSpan out) override {
    const std::lock_guard lock(disk_->mutex_);
    disk_->ReadStep();
    if (position >= std::ssize(inode_->content)) return 0;
    // Reading at the end gives fewer bytes than asked: 4 bytes at 8 in a content of 10 give 2.
    const std::size_t count = std::min(out.size(), inode_->content.size() - position);
    std::copy_n(inode_->content.begin() + position, count, out.begin());
    return count;
  }

  void Write(std::int64_t position, ByteSpan data) override {
    const std::lock_guard lock(disk_->mutex_);
    // Subtracting on the right avoids an overflow of a large position. This refusal comes before
    // the step is counted.
    if (position > disk_->largest_file_ - std::ssize(data)) Fail(std::errc::no_space_on_device);
    std::int64_t end = position + std::ssize(data);
    const bool fails = disk_->StepFails(/*needs_room=*/end > Length());
    if (fails) {
      // StepFails() has already counted this step, hence the 1. Later failing writes leave nothing
      // behind.
      const bool is_first_failure = disk_->steps_ == disk_->failing_step_ + 1;
      // Half the range, rounded down to a sector: a write from 512 to 2000 has its middle at 1256
      // and stops at 1024. From 100 to 300 the result is 0, below the position, so nothing is
      // written.
      end = is_first_failure ? std::midpoint(position, end) / kSectorSize * kSectorSize : position;
    }
    while (position < end) {
      // Cuts at sector borders, so that each piece can survive or be lost by itself. 100 bytes at
      // 500 become 12 at 500 and 88 at 512.
      const std::int64_t count = std::min(end - position, kSectorSize - position % kSectorSize);
      inode_->Apply({position, CopyBytes(data.first(count))});
      data = data.subspan(count);
      position += count;
    }
    // Raised after the loop, so the part that got through stays in the file.
    if (fails) disk_->FailStep();
  }

  void Truncate(std::int64_t length) override {
    const std::lock_guard lock(disk_->mutex_);
    disk_->Step();
    inode_->Apply({length, {}});
  }

  void Sync() override {
    const std::lock_guard lock(disk_->mutex_);
    disk_->Step();
    // An ignored sync still counts as a step and can fail. Its edits stay in `unsynced`, so a
    // restart can lose them.
    if (disk_->SyncIsIgnored(path_)) return;
    for (const Edit& edit : inode_->unsynced) edit.ApplyTo(inode_->durable);
    inode_->unsynced.clear();
  }

 private:
  const std::shared_ptr<SimulatedFiles> disk_;
  // The path at opening, which a later Rename() does not change.
  const std::string path_;
  const std::shared_ptr<Inode> inode_;
  const bool locks_;
};

// A creation has an empty `from`, so nothing is erased. The change carries its inode, so a
// renaming can be applied even where the creation before it was lost.
void SimulatedFiles::FolderChange::ApplyTo(Entries& entries) const {
  entries.erase(from);
  if (!to.empty()) entries[to] = inode;
}

std::int64_t SimulatedFiles::steps() const {
  const std::lock_guard lock(mutex_);
  return steps_;
}

void SimulatedFiles::CountReads() {
  const std::lock_guard lock(mutex_);
  count_reads_ = true;
}

void SimulatedFiles::FailAfter(std::int64_t steps_from_now, Failure failure) {
  const std::lock_guard lock(mutex_);
  // 0 means the very next step. With 10 steps done and 2 given, steps 10 and 11 pass and step 12
  // fails.
  failing_step_ = steps_ + steps_from_now;
  failure_ = failure;
  has_failed_ = false;
}

bool SimulatedFiles::has_failed() const {
  const std::lock_guard lock(mutex_);
  return has_failed_;
}

void SimulatedFiles::StopFailing() {
  const std::lock_guard lock(mutex_);
  failing_step_ = -1;
  has_failed_ = false;
}

void SimulatedFiles::BeforeEachStep(std::function<void()> observer) {
  const std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

void SimulatedFiles::IgnoreSyncsOf(std::string ending) {
  const std::lock_guard lock(mutex_);
  ignored_syncs_.push_back(std::move(ending));
}

// Starts from the durable state and replays the unsynced changes and edits that survive, in their
// old order. The same seed loses the same ones. The new disk counts its steps from 0 and takes
// over no planned failure, observer or ignored sync.
std::shared_ptr<SimulatedFiles> SimulatedFiles::AfterRestart(Loss loss, std::uint32_t seed) const {
  const std::lock_guard lock(mutex_);
  std::mt19937 random(seed);
  const auto survives = [&] { return loss == Loss::kTorn ? random() % 2 == 0 : loss == Loss::kNothing; };

  Entries entries = durable_entries_;
  for (const FolderChange& change : unsynced_changes_) {
    if (survives()) change.ApplyTo(entries);
  }
  auto restarted = std::make_shared<SimulatedFiles>(largest_file_);
  restarted->folders_ = folders_;
  for (const auto& [path, inode] : entries) {
    Bytes content = inode->durable;
    for (const Edit& edit : inode->unsynced) {
      if (survives()) edit.ApplyTo(content);
    }
    restarted->SetContent(path, std::move(content));
  }
  return restarted;
}

std::shared_ptr<SimulatedFiles> SimulatedFiles::AfterKill() const {
  const std::lock_guard lock(mutex_);
  auto copy = std::make_shared<SimulatedFiles>(largest_file_);
  copy->entries_ = entries_;
  copy->durable_entries_ = durable_entries_;
  copy->unsynced_changes_ = unsynced_changes_;
  copy->folders_ = folders_;

  // One inode can stand in both maps and in several changes. Each gets a single twin, or a later
  // sync through one entry would not reach the others.
  std::map<const Inode*, std::shared_ptr<Inode>> twins;
  const auto detach = [&](std::shared_ptr<Inode>& inode) {
    // A removal carries no inode.
    if (!inode) return;
    std::shared_ptr<Inode>& twin = twins[inode.get()];
    // The lock is not copied, so the files can be opened again.
    if (!twin) twin = std::make_shared<Inode>(Inode{inode->content, inode->durable, inode->unsynced});
    inode = twin;
  };
  for (auto& [path, inode] : copy->entries_) detach(inode);
  for (auto& [path, inode] : copy->durable_entries_) detach(inode);
  for (FolderChange& change : copy->unsynced_changes_) detach(change.inode);
  return copy;
}

Bytes SimulatedFiles::Content(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  return entries_.at(path)->content;
}

void SimulatedFiles::SetContent(const std::string& path, Bytes content) {
  const std::lock_guard lock(mutex_);
  // A new inode replaces the old one, so a file already open keeps the old content.
  entries_[path] = durable_entries_[path] = std::make_shared<Inode>(Inode{content, content});
}

std::unique_ptr<IFile> SimulatedFiles::Open(const std::string& path, FileAccess access) {
  const std::lock_guard lock(mutex_);
  ReadStep();
  const bool exclusive = access == FileAccess::kExclusive;
  if (!entries_.contains(path)) {
    if (!exclusive) Fail(std::errc::no_such_file_or_directory);
    // The new entry is visible at once but can be lost until SyncFolder().
    Change({.to = path, .inode = std::make_shared<Inode>()});
  }
  const std::shared_ptr<Inode>& inode = entries_.at(path);
  // Takes the lock and tests its former state in one go. On failure it stays set for its owner.
  if (exclusive && std::exchange(inode->locked, true)) Fail(std::errc::resource_unavailable_try_again);
  return std::make_unique<File>(shared_from_this(), path, inode, exclusive);
}

bool SimulatedFiles::Exists(const std::string& path) {
  const std::lock_guard lock(mutex_);
  ReadStep();
  return entries_.contains(path) || folders_.contains(path);
}

bool SimulatedFiles::IsSameFile(const std::string& a, const std::string& b) { return a == b && Exists(a); }

std::vector<std::string> SimulatedFiles::List(const std::string& folder) {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  // The map is sorted by path, so names come in order. Only files are listed, not folders.
  for (const auto& [path, inode] : entries_) {
    if (FolderOf(path) == folder) names.push_back(path.substr(path.rfind('/') + 1));
  }
  return names;
}

void SimulatedFiles::Remove(const std::string& path) {
  const std::lock_guard lock(mutex_);
  // Removing a missing file is neither an error nor a step.
  if (entries_.contains(path)) Change({.from = path});
}

void SimulatedFiles::Rename(const std::string& from, const std::string& to) {
  const std::lock_guard lock(mutex_);
  if (!entries_.contains(from)) Fail(std::errc::no_such_file_or_directory);
  Change({from, to, entries_.at(from)});
}

void SimulatedFiles::SyncFolder(const std::string& folder) {
  const std::lock_guard lock(mutex_);
  Step();
  if (SyncIsIgnored(folder)) return;
  std::vector<FolderChange> others;
  for (const FolderChange& change : unsynced_changes_) {
    // A renaming belongs to the folder of its new path and becomes durable as a whole, even if it
    // left another folder.
    if (FolderOf(change.to.empty() ? change.from : change.to) == folder) {
      change.ApplyTo(durable_entries_);
    } else {
      others.push_back(change);
    }
  }
  unsynced_changes_ = std::move(others);
}

void SimulatedFiles::CreateFolder(const std::string& folder) {
  const std::lock_guard lock(mutex_);
  if (entries_.contains(folder)) Fail(std::errc::file_exists);
  if (folders_.contains(folder)) return;
  Step(/*needs_room=*/true);
  // Folders have no unsynced state: AfterRestart() keeps them whatever the loss.
  folders_.insert(folder);
}

bool SimulatedFiles::StepFails(bool needs_room) {
  if (observer_) observer_();
  // Steps are numbered from 0, and the observer has run before the number is taken.
  const std::int64_t step = steps_++;
  if (failing_step_ < 0 || step < failing_step_) return false;
  // A full disk fails just the steps that need room, so removing and renaming still work.
  const bool fails =
      failure_ == Failure::kOnce ? step == failing_step_ : failure_ != Failure::kDiskFull || needs_room;
  has_failed_ |= fails;
  return fails;
}

void SimulatedFiles::Step(bool needs_room) {
  if (StepFails(needs_room)) FailStep();
}

void SimulatedFiles::ReadStep() {
  if (count_reads_) Step();
}

void SimulatedFiles::FailStep() const {
  Fail(failure_ == Failure::kDiskFull ? std::errc::no_space_on_device : std::errc::io_error);
}

bool SimulatedFiles::SyncIsIgnored(const std::string& path) const {
  return std::ranges::any_of(ignored_syncs_,
                             [&](const std::string& ending) { return path.ends_with(ending); });
}

void SimulatedFiles::Change(FolderChange change) {
  // The step comes first, so a failure leaves the entries untouched. Only a creation needs room.
  Step(/*needs_room=*/change.from.empty());
  change.ApplyTo(entries_);
  unsynced_changes_.push_back(std::move(change));
}

}  // namespace quorvex::test
