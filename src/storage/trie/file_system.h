#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storage/encoding/bytes.h"

namespace quorvex {

// An open file, closed on destruction. One thread at a time. Failures raise std::system_error.
class IFile {
 public:
  virtual ~IFile() = default;

  virtual std::int64_t Length() const = 0;
  // Fills `out`; gives a smaller count only at the end of the file.
  virtual std::size_t Read(std::int64_t position, MutableByteSpan out) = 0;
  // Durable only after Sync(). A failure may leave any part of `data` written.
  virtual void Write(std::int64_t position, ByteSpan data) = 0;
  virtual void Truncate(std::int64_t length) = 0;
  virtual void Sync() = 0;
  // The whole file, valid until the next change or call of this; empty when it cannot be mapped.
  virtual ByteSpan Mapped() { return {}; }
};

enum class FileAccess {
  kExclusive,  // Reading and writing. Created when missing; a second opening fails, in this process too.
  kReadOnly,
};

// Every file operation of the engine passes through here, so that a test can fail or cut any of them.
// Any thread may call. Failures raise std::system_error.
class IFileSystem {
 public:
  virtual ~IFileSystem() = default;

  virtual std::unique_ptr<IFile> Open(const std::string& path, FileAccess access) = 0;
  virtual bool Exists(const std::string& path) = 0;
  virtual bool IsSameFile(const std::string& a, const std::string& b) = 0;
  // The names of the folder's files, in ascending order.
  virtual std::vector<std::string> List(const std::string& folder) = 0;

  // A missing file is no error.
  virtual void Remove(const std::string& path) = 0;
  // Replaces `to` in one step, across file systems too.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // Makes the creations, removals and renamings in `folder` durable.
  virtual void SyncFolder(const std::string& folder) = 0;
  // Creates the missing folders of the path, durably.
  virtual void CreateFolder(const std::string& folder) = 0;
};

// The operating system's files.
std::shared_ptr<IFileSystem> SystemFiles();

std::string JoinPath(std::string_view folder, std::string_view name);
// "." for a bare name.
std::string FolderOf(std::string_view path);
// The last component without its extension.
std::string StemOf(std::string_view path);

}  // namespace quorvex
