#pragma once

#include <cstdint>

#include "storage/trie/table_device.h"

// The wire format of remote tables, shared by the client and the server. Integers are little-endian.
namespace quorvex::remote_protocol {

inline constexpr std::uint8_t kVersion = 1;
// The first byte of a reply.
inline constexpr std::uint8_t kDone = 1;
inline constexpr std::uint8_t kFailed = 255;

enum class Command : std::uint8_t {
  kOpenRemoteTable = 1,
  kCloseRemoteTable,
  kDeleteRemoteTable,
  kDataFileWrite,
  kRollbackFileWrite,
  kRollbackHelperFileWrite,
  kDataFileRead,
  kRollbackFileRead,
  kRollbackHelperFileRead,
  kDataFileFlush,
  kRollbackFileFlush,
  kRollbackFileRecreate,
};

// Writes, reads and flushes each have one command for each file, in the order of TableFile.
constexpr Command CommandFor(Command for_data_file, TableFile file) {
  return static_cast<Command>(static_cast<std::size_t>(for_data_file) + IndexOf(file));
}
constexpr TableFile FileOf(Command command, Command for_data_file) {
  return static_cast<TableFile>(static_cast<int>(command) - static_cast<int>(for_data_file));
}

inline constexpr std::size_t kIdWidth = 8;
inline constexpr std::size_t kPositionWidth = 8;  // Also of a file's length.
inline constexpr std::size_t kCountWidth = 4;

}  // namespace quorvex::remote_protocol
