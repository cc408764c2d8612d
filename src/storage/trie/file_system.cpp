/*
 * Implements the file interfaces with POSIX calls, turning their failures into std::system_error.
 * A PosixFile owns its descriptor, locks it when opened exclusively, and keeps the length itself,
 * so Length() needs no system call but is right only while changes go through the same object.
 * PosixFileSystem holds no state of its own; it opens such files and changes the folders around
 * them. CreateFolder and a Rename across file systems sync the folder by themselves, while Remove
 * and a plain Rename leave SyncFolder to the caller.
 */
#include "storage/trie/file_system.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvex {
namespace {

constexpr mode_t kFileMode = 0666;
constexpr mode_t kFolderMode = 0777;
constexpr std::size_t kSmallestMapping = 1 << 20;
constexpr std::size_t kCopyChunk = 1 << 20;

[[noreturn]] void Fail(const char* operation, const std::string& path) {
  // Taken first, because building the message may change errno.
  const int error = errno;
  throw std::system_error(error, std::generic_category(), std::string(operation) + " \"" + path + '"');
}

// Runs a system call again for as long as a signal interrupts it.
template <class Call>
auto Checked(const char* operation, const std::string& path, Call call) {
  for (;;) {
    if (const auto result = call(); result >= 0) return result;
    if (errno != EINTR) Fail(operation, path);
  }
}

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : fd_(Checked("open", path, [&] { return ::open(path.c_str(), flags | O_CLOEXEC, kFileMode); })) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { ::close(fd_); }

  operator int() const { return fd_; }

 private:
  const int fd_;
};

class PosixFile final : public IFile {
 public:
  PosixFile(const std::string& path, FileAccess access)
      : path_(path), fd_(path, access == FileAccess::kExclusive ? O_RDWR | O_CREAT : O_RDONLY) {
    // Unlike a record lock, this one also keeps out a second opener within the process.
    if (access == FileAccess::kExclusive) Lock();
    // Asked after locking, so that a previous holder can no longer change the length.
    struct stat status;
    Checked("stat", path_, [&] { return ::fstat(fd_, &status); });
    length_ = status.st_size;
  }

  ~PosixFile() override {
    Unmap();
    // Closing alone would keep the lock while a forked child still has the descriptor.
    ::flock(fd_, LOCK_UN);
  }

  std::int64_t Length() const override { return length_; }

  std::size_t Read(std::int64_t position, MutableByteSpan out) override {
    std::size_t done = 0;
    while (done < out.size()) {
      // One pread may give less than was asked, so reading goes on until `out` is full or a count
      // of zero marks the end.
      const ssize_t count = Checked(
          "read", path_, [&] { return ::pread(fd_, out.data() + done, out.size() - done, position + done); });
      if (count == 0) break;
      done += count;
    }
    return done;
  }

  void Write(std::int64_t position, ByteSpan data) override {
    while (!data.empty()) {
      const ssize_t count =
          Checked("write", path_, [&] { return ::pwrite(fd_, data.data(), data.size(), position); });
      data = data.subspan(count);
      position += count;
      // Follows each piece, so the length stays right when a later piece fails. Writing 10 bytes
      // at 95 of a 100-byte file makes it 105; at 20 it stays 100.
      length_ = std::max(length_, position);
    }
  }

  void Truncate(std::int64_t length) override {
    Checked("truncate", path_, [&] { return ::ftruncate(fd_, length); });
    length_ = length;
  }

  void Sync() override {
    Checked("sync", path_, [&] { return ::fdatasync(fd_); });
  }

  ByteSpan Mapped() override {
    const auto length = static_cast<std::size_t>(length_);
    if (length > mapping_size_) {
      // Mapping beyond the end lets the file double before it has to be mapped again.
      Unmap();
      // A 3 MiB file gets a 6 MiB mapping, and a 10 KiB one gets 1 MiB. Touching a mapped page
      // past the file's end raises SIGBUS, so the span returned stops at the length.
      const std::size_t size = std::max(2 * length, kSmallestMapping);
      void* address = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd_, 0);
      // Unmap has cleared the fields, so the next call tries again.
      if (address == MAP_FAILED) return {};
      mapping_ = address;
      mapping_size_ = size;
    }
    return {static_cast<const std::uint8_t*>(mapping_), length};
  }

 private:
  // A process that was just killed can keep its locks for some milliseconds after it has been reaped, so a
  // held lock is waited for a moment before it counts as another opener's.
  void Lock() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (;;) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > give_up) Fail("lock", path_);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  void Unmap() {
    if (mapping_) ::munmap(mapping_, mapping_size_);
    mapping_ = nullptr;
    mapping_size_ = 0;
  }

  const std::string path_;
  const Descriptor fd_;
  std::int64_t length_ = 0;
  void* mapping_ = nullptr;
  std::size_t mapping_size_ = 0;
};

class PosixFileSystem final : public IFileSystem {
 public:
  std::unique_ptr<IFile> Open(const std::string& path, FileAccess access) override {
    return std::make_unique<PosixFile>(path, access);
  }

  bool Exists(const std::string& path) override { return std::filesystem::exists(path); }

  bool IsSameFile(const std::string& a, const std::string& b) override {
    return Exists(a) && Exists(b) && std::filesystem::equivalent(a, b);
  }

  std::vector<std::string> List(const std::string& folder) override {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
  }

  void Remove(const std::string& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
  }

  void Rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) == 0) return;
    // EXDEV means that the two paths lie on different file systems. The copy is made beside `to`,
    // so that the last step is again a rename within one file system, and `from` goes only after
    // the new name is durable.
    if (errno != EXDEV) Fail("rename", from);
    const std::string copy = to + ".tmp";
    CopyDurably(from, copy);
    Checked("rename", copy, [&] { return ::rename(copy.c_str(), to.c_str()); });
    SyncFolder(FolderOf(to));
    Remove(from);
  }

  void SyncFolder(const std::string& folder) override {
    const Descriptor fd(folder, O_RDONLY | O_DIRECTORY);
    Checked("sync", folder, [&] { return ::fsync(fd); });
  }

  void CreateFolder(const std::string& folder) override {
    if (std::filesystem::is_directory(folder)) return;
    const std::string parent = FolderOf(folder);
    // The recursion ends at the latest at "/" or ".", which FolderOf gives for themselves.
    if (parent != folder) CreateFolder(parent);
    if (::mkdir(folder.c_str(), kFolderMode) != 0) {
      // Another creator may have made the folder in between, which is fine. The error is kept
      // because the check may overwrite errno.
      const int error = errno;
      if (std::filesystem::is_directory(folder)) return;
      errno = error;
      Fail("create folder", folder);
    }
    SyncFolder(parent);
  }

 private:
  static void CopyDurably(const std::string& from, const std::string& to) {
    PosixFile source(from, FileAccess::kReadOnly);
    PosixFile target(to, FileAccess::kExclusive);
    // An interrupted copy may have left bytes here. From zero on, the target's length is also the
    // position to read next.
    target.Truncate(0);
    Bytes chunk(kCopyChunk);
    while (const std::size_t count = source.Read(target.Length(), chunk)) {
      target.Write(target.Length(), ByteSpan(chunk).first(count));
    }
    target.Sync();
  }
};

}  // namespace

std::shared_ptr<IFileSystem> SystemFiles() {
  static const auto files = std::make_shared<PosixFileSystem>();
  return files;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path += name;
}

// "/a/b/" gives "/a", "/a" gives "/", and "b" gives ".". Keeping at least one character preserves
// the root.
std::string FolderOf(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string StemOf(std::string_view path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  // "x/data.tar.gz" gives "data.tar".
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return std::string(name.substr(0, name.rfind('.')));
}

}  // namespace quorvex
