/*
 * Keeps a table's files in memory, one buffer for each, picked by IndexOf. Open must come before
 * the first write after a Close, because closing releases the memory and only a resizing Clear
 * gives it back. Flushing does nothing, since there is no slower medium behind the buffers.
 */
#pragma once

#include "storage/trie/memory_storage.h"
#include "storage/trie/table_device.h"

namespace quorvex {

// A table's three files as buffers, which last until they are closed.
class MSR final : public TableDevice {
 public:
  void Open() override {
    for (MemoryStorage& buffer : buffers_) buffer.Clear(true);
  }
  void Close() override {
    for (MemoryStorage& buffer : buffers_) buffer.Dispose();
  }
  void Delete() override { Close(); }

  std::int64_t Length(TableFile file) const override { return buffers_[IndexOf(file)].Eof(); }
  void Read(TableFile file, std::int64_t position, MutableByteSpan out) override {
    const ByteSpan all = buffers_[IndexOf(file)].RawBuffer();
    // A position past the end is pulled back to it, so the read gives zeros only. In a file of 10
    // bytes, 8 bytes read at 6 are 4 from the buffer and 4 zeros.
    const ByteSpan rest = all.subspan(std::min<std::size_t>(position, all.size()));
    std::fill(std::copy_n(rest.begin(), std::min(rest.size(), out.size()), out.begin()), out.end(), 0);
  }
  void Write(TableFile file, std::int64_t position, ByteSpan data, bool /*withFlush*/) override {
    buffers_[IndexOf(file)].Write_ByOffset(position, data);
  }
  void Flush(TableFile /*file*/) override {}
  void EmptyRollbackFile() override { buffers_[IndexOf(TableFile::kRollback)].Clear(true); }
  ByteSpan MappedData() override { return buffers_[IndexOf(TableFile::kData)].RawBuffer(); }

 private:
  std::array<MemoryStorage, kTableFiles.size()> buffers_ = {
      MemoryStorage(16'384, 512'000), MemoryStorage(16'384, 131'072), MemoryStorage(8, 10)};
};

}  // namespace quorvex
