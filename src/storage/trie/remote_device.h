#pragma once

#include <memory>
#include <string>

#include "storage/trie/remote_communicator.h"
#include "storage/trie/remote_protocol.h"
#include "storage/trie/table_device.h"

namespace quorvex {

// A table's files in another process; each operation is one request. A reply that does not say "done", or
// that is too short, raises the operation's "remote exception" as a std::runtime_error.
class RISR final : public TableDevice {
 public:
  // The server refuses a `tableName` that is not a relative path.
  RISR(std::shared_ptr<IRemoteInstanceCommunicator> communicator, std::string tableName);

  void Open() override;
  void Close() override;
  void Delete() override;

  std::int64_t Length(TableFile file) const override { return lengths_[IndexOf(file)]; }
  void Read(TableFile file, std::int64_t position, MutableByteSpan out) override;
  void Write(TableFile file, std::int64_t position, ByteSpan data, bool withFlush) override;
  // The protocol flushes the helper only together with a write.
  void Flush(TableFile file) override;
  void EmptyRollbackFile() override;

 private:
  Bytes Request(remote_protocol::Command command) const;
  // Gives the `size` bytes that follow the status.
  Bytes Send(const Bytes& request, std::size_t size = 0);

  const std::shared_ptr<IRemoteInstanceCommunicator> communicator_;
  const std::string table_name_;
  std::uint64_t table_id_ = 0;
  std::array<std::int64_t, kTableFiles.size()> lengths_{};
};

}  // namespace quorvex
