#pragma once

#include <array>
#include <memory>
#include <string>

#include "storage/trie/remote_communicator.h"
#include "storage/trie/remote_protocol.h"

namespace quorvex {

// The requests of one remote table. Reads and writes take place at the file's position, which only the
// caller moves; the lengths are those that the serving side reported last. One thread at a time.
class IRemoteInstanceCommander {
 public:
  virtual ~IRemoteInstanceCommander() = default;

  // The server refuses a `tableName` that is not a relative path.
  virtual void OpenRemoteTable(std::string_view tableName) = 0;
  virtual void CloseRemoteTable() = 0;
  virtual void DeleteRemoteTable() = 0;
  virtual void RollbackFileRecreate() = 0;

  virtual void Write(TableFile file, ByteSpan data, bool withFlush) = 0;
  // Fills `out`, with zeros past the end of the file.
  virtual void Read(TableFile file, MutableByteSpan out) = 0;
  // The helper is flushed only together with a write.
  virtual void Flush(TableFile file) = 0;
  virtual std::int64_t Length(TableFile file) const = 0;
  virtual std::int64_t& Position(TableFile file) = 0;

  // The same by the name of each file.
  void DataFileWrite(ByteSpan data, bool withFlush) { Write(TableFile::kData, data, withFlush); }
  void RollbackFileWrite(ByteSpan data, bool withFlush) { Write(TableFile::kRollback, data, withFlush); }
  void RollbackHelperFileWrite(ByteSpan data, bool withFlush) { Write(TableFile::kHelper, data, withFlush); }
  void DataFileRead(MutableByteSpan out) { Read(TableFile::kData, out); }
  void RollbackFileRead(MutableByteSpan out) { Read(TableFile::kRollback, out); }
  void RollbackHelperFileRead(MutableByteSpan out) { Read(TableFile::kHelper, out); }
  void DataFileFlush() { Flush(TableFile::kData); }
  void RollbackFileFlush() { Flush(TableFile::kRollback); }
  std::int64_t DataFileLength() const { return Length(TableFile::kData); }
  std::int64_t RollbackFileLength() const { return Length(TableFile::kRollback); }
  std::int64_t RollbackHelperFileLength() const { return Length(TableFile::kHelper); }
  std::int64_t& DataFilePosition() { return Position(TableFile::kData); }
  std::int64_t& RollbackFilePosition() { return Position(TableFile::kRollback); }
  std::int64_t& RollbackHelperFilePosition() { return Position(TableFile::kHelper); }
};

// Sends each operation as one request. A reply that does not say "done", or that is too short, raises the
// operation's "remote exception" as a std::runtime_error.
class RemoteInstanceCommander final : public IRemoteInstanceCommander {
 public:
  explicit RemoteInstanceCommander(std::shared_ptr<IRemoteInstanceCommunicator> communicator);

  void OpenRemoteTable(std::string_view tableName) override;
  void CloseRemoteTable() override;
  void DeleteRemoteTable() override;
  void RollbackFileRecreate() override;

  void Write(TableFile file, ByteSpan data, bool withFlush) override;
  void Read(TableFile file, MutableByteSpan out) override;
  void Flush(TableFile file) override;
  std::int64_t Length(TableFile file) const override { return lengths_[IndexOf(file)]; }
  std::int64_t& Position(TableFile file) override { return positions_[IndexOf(file)]; }

 private:
  Bytes Request(remote_protocol::Command command) const;
  // Gives the `size` bytes that follow the status.
  Bytes Send(const Bytes& request, std::size_t size = 0);

  const std::shared_ptr<IRemoteInstanceCommunicator> communicator_;
  std::uint64_t table_id_ = 0;
  std::array<std::int64_t, kTableFiles.size()> lengths_{};
  std::array<std::int64_t, kTableFiles.size()> positions_{};
};

}  // namespace quorvex
