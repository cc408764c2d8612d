/*
 * Keeps one handle for each of a table's files and passes reads, writes and syncs to the one asked
 * for. Open must come first, since each access goes through File(), which throws std::logic_error
 * while the files are closed.
 */
#pragma once

#include <memory>
#include <string>

#include "storage/trie/file_system.h"
#include "storage/trie/table_device.h"

namespace quorvex {

// A table's files on disk, open to nobody else.
class FSR final : public TableDevice {
 public:
  FSR(std::shared_ptr<IFileSystem> file_system, std::string fileName);

  // Does nothing when the files are open already.
  void Open() override;
  void Close() override;
  void Delete() override;

  std::int64_t Length(TableFile file) const override { return File(file).Length(); }
  void Read(TableFile file, std::int64_t position, MutableByteSpan out) override;
  void Write(TableFile file, std::int64_t position, ByteSpan data, bool withFlush) override;
  void Flush(TableFile file) override;
  void EmptyRollbackFile() override { File(TableFile::kRollback).Truncate(0); }
  ByteSpan MappedData() override { return File(TableFile::kData).Mapped(); }

 private:
  IFile& File(TableFile file) const;

  const std::shared_ptr<IFileSystem> file_system_;
  const std::string file_name_;
  std::array<std::unique_ptr<IFile>, kTableFiles.size()> files_;
  // Set when Open finds an empty file; the next Flush then syncs the folder as well.
  bool folder_needs_sync_ = false;
};

}  // namespace quorvex
