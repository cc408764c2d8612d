/*
 * Turns file operations on a remote table into request messages and checks the replies.
 * OpenRemoteTable has to come first: it obtains the table id that Request puts into later
 * messages, and the starting lengths of the files. Those lengths are then kept up to date from the
 * replies to writes. A reply that reports failure or is too short ends in an exception naming the
 * operation.
 */
#include "storage/trie/remote_commander.h"

#include <stdexcept>

#include "storage/encoding/endian.h"

namespace quorvex {
namespace {

using namespace remote_protocol;

constexpr char kCommander[] = "Quorvex.Storage.RemoteInstance.RemoteInstanceCommander";

// By command, from 1.
constexpr const char* kOperationNames[] = {"OpenRemoteTable", "CloseRemoteTable",  "DeleteRemoteTable",
                                           "DataFileWrite",   "RollbackFileWrite", "RollbackHelperFileWrite",
                                           "DataFileRead",    "RollbackFileRead",  "RollbackHelperFileRead",
                                           "DataFileFlush",   "RollbackFileFlush", "RollbackFileRecreate"};

[[noreturn]] void FailRequest(const Bytes& request) {
  // The second byte of a request is its command, which counts from 1, while the array counts from
  // 0.
  throw std::runtime_error(std::string(kCommander) + '.' + kOperationNames[request[1] - 1] +
                           ": remote exception");
}

std::int64_t LengthIn(const std::uint8_t* reply, const Bytes& request) {
  const auto length = static_cast<std::int64_t>(LoadLittleEndian(reply, kPositionWidth));
  // A negative length is treated as a failure of the request, even though the reply was marked as
  // done.
  if (length < 0) FailRequest(request);
  return length;
}

}  // namespace

RemoteInstanceCommander::RemoteInstanceCommander(std::shared_ptr<IRemoteInstanceCommunicator> communicator)
    : communicator_(std::move(communicator)) {
  if (!communicator_) {
    throw std::invalid_argument(std::string(kCommander) + " supplied IRemoteInstanceCommunicator is null");
  }
}

void RemoteInstanceCommander::OpenRemoteTable(std::string_view tableName) {
  // Built by hand because Request would add a table id, which is known only from this reply.
  Bytes request = {kVersion, static_cast<std::uint8_t>(Command::kOpenRemoteTable)};
  AppendLittleEndian(request, tableName.size(), kCountWidth);
  Append(request, AsBytes(tableName));
  const Bytes reply = Send(request, kIdWidth + lengths_.size() * kPositionWidth);
  table_id_ = LoadLittleEndian(reply.data(), kIdWidth);
  for (std::size_t i = 0; i < lengths_.size(); ++i) {
    lengths_[i] = LengthIn(&reply[kIdWidth + i * kPositionWidth], request);
  }
}

void RemoteInstanceCommander::CloseRemoteTable() { Send(Request(Command::kCloseRemoteTable)); }

void RemoteInstanceCommander::DeleteRemoteTable() { Send(Request(Command::kDeleteRemoteTable)); }

void RemoteInstanceCommander::Read(TableFile file, MutableByteSpan out) {
  Bytes request = Request(CommandFor(Command::kDataFileRead, file));
  AppendLittleEndian(request, Position(file), kPositionWidth);
  AppendLittleEndian(request, out.size(), kCountWidth);
  // Send returns exactly `out.size()` bytes or throws, so the copy fills `out` and cannot run past
  // it.
  std::ranges::copy(Send(request, out.size()), out.begin());
}

void RemoteInstanceCommander::Write(TableFile file, ByteSpan data, bool withFlush) {
  Bytes request = Request(CommandFor(Command::kDataFileWrite, file));
  AppendLittleEndian(request, Position(file), kPositionWidth);
  request.push_back(withFlush);
  // The data goes last and without a size of its own, so it is whatever follows the flush byte.
  Append(request, data);
  lengths_[IndexOf(file)] = LengthIn(Send(request, kPositionWidth).data(), request);
}

void RemoteInstanceCommander::Flush(TableFile file) {
  // The operations include a flush for the data and rollback files only, so this is refused before
  // anything is sent.
  if (file == TableFile::kHelper) throw std::logic_error("A remote helper file cannot be flushed alone.");
  Send(Request(CommandFor(Command::kDataFileFlush, file)));
}

void RemoteInstanceCommander::RollbackFileRecreate() {
  Send(Request(Command::kRollbackFileRecreate));
  // Reached only if the request succeeded; after a failure the old length stays.
  lengths_[IndexOf(TableFile::kRollback)] = 0;
}

Bytes RemoteInstanceCommander::Request(Command command) const {
  Bytes request = {kVersion, static_cast<std::uint8_t>(command)};
  AppendLittleEndian(request, table_id_, kIdWidth);
  return request;
}

Bytes RemoteInstanceCommander::Send(const Bytes& request, std::size_t size) {
  Bytes reply = communicator_->Send(request);
  // The first byte is the status and the payload follows. For a `size` of 8 the reply needs at
  // least 9 bytes; any beyond that are cut off below.
  if (reply.size() < 1 + size || reply[0] != kDone) FailRequest(request);
  reply.erase(reply.begin());
  reply.resize(size);
  return reply;
}

}  // namespace quorvex
