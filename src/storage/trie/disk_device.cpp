#include "storage/trie/disk_device.h"

#include <stdexcept>

#include "storage/trie/storage.h"

namespace quorvex {

void DeleteTableFiles(IFileSystem& files, const std::string& fileName) {
  const auto exists = [&](TableFile file) { return files.Exists(fileName + EndingOf(file)); };
  if (std::ranges::none_of(kTableFiles, exists)) return;
  // The data file goes first, and for certain: it must never be found without what undoes its changes.
  files.Remove(fileName);
  files.SyncFolder(FolderOf(fileName));
  files.Remove(fileName + EndingOf(TableFile::kRollback));
  files.Remove(fileName + EndingOf(TableFile::kHelper));
  files.SyncFolder(FolderOf(fileName));
}

FSR::FSR(std::shared_ptr<IFileSystem> file_system, std::string fileName)
    : file_system_(std::move(file_system)), file_name_(std::move(fileName)) {}

void FSR::Open() {
  if (files_.front()) return;
  decltype(files_) opened;
  for (const TableFile file : kTableFiles) {
    opened[IndexOf(file)] = file_system_->Open(file_name_ + EndingOf(file), FileAccess::kExclusive);
    // An empty file may be new, whether this opening made it or one that was interrupted.
    folder_needs_sync_ |= opened[IndexOf(file)]->Length() == 0;
  }
  files_ = std::move(opened);
}

void FSR::Close() { files_ = {}; }

void FSR::Delete() {
  Close();
  DeleteTableFiles(*file_system_, file_name_);
}

void FSR::Read(TableFile file, std::int64_t position, MutableByteSpan out) {
  std::ranges::fill(out.subspan(File(file).Read(position, out)), 0);
}

void FSR::Write(TableFile file, std::int64_t position, ByteSpan data, bool withFlush) {
  File(file).Write(position, data);
  if (withFlush) Flush(file);
}

void FSR::Flush(TableFile file) {
  File(file).Sync();
  // Left until something has to be durable, so that readers never pay for it.
  if (folder_needs_sync_) file_system_->SyncFolder(FolderOf(file_name_));
  folder_needs_sync_ = false;
}

IFile& FSR::File(TableFile file) const {
  if (!files_[IndexOf(file)]) throw std::logic_error("The files of \"" + file_name_ + "\" are closed.");
  return *files_[IndexOf(file)];
}

}  // namespace quorvex
