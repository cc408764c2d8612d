#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "storage/encoding/bytes.h"

namespace quorvex {

enum class TableFile { kData = 0, kRollback = 1, kHelper = 2 };

inline constexpr std::array kTableFiles = {TableFile::kData, TableFile::kRollback, TableFile::kHelper};

constexpr std::size_t IndexOf(TableFile file) { return static_cast<std::size_t>(file); }

// What follows the data file's path in the path of `file`.
constexpr const char* EndingOf(TableFile file) { return std::array{"", ".rol", ".rhp"}[IndexOf(file)]; }

// The three files of one table, wherever they are kept. It neither buffers nor locks.
class TableDevice {
 public:
  virtual ~TableDevice() = default;

  // Creates the files that are missing.
  virtual void Open() = 0;
  virtual void Close() = 0;
  // Closes and deletes the files.
  virtual void Delete() = 0;

  virtual std::int64_t Length(TableFile file) const = 0;
  // Fills `out`, with zeros past the end of the file.
  virtual void Read(TableFile file, std::int64_t position, MutableByteSpan out) = 0;
  virtual void Write(TableFile file, std::int64_t position, ByteSpan data, bool withFlush) = 0;
  virtual void Flush(TableFile file) = 0;
  virtual void EmptyRollbackFile() = 0;
  // The data file in memory, valid until the next change; empty when the device cannot offer that.
  virtual ByteSpan MappedData() { return {}; }
};

}  // namespace quorvex
