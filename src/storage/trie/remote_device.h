#pragma once

#include <memory>
#include <string>

#include "storage/trie/remote_commander.h"
#include "storage/trie/table_device.h"

namespace quorvex {

// A table's files in another process; each operation is one request.
class RISR final : public TableDevice {
 public:
  RISR(std::shared_ptr<IRemoteInstanceCommunicator> communicator, std::string tableName)
      : commander_(std::move(communicator)), table_name_(std::move(tableName)) {}

  void Open() override { commander_.OpenRemoteTable(table_name_); }
  void Close() override { commander_.CloseRemoteTable(); }
  void Delete() override { commander_.DeleteRemoteTable(); }

  std::int64_t Length(TableFile file) const override { return commander_.Length(file); }
  void Read(TableFile file, std::int64_t position, MutableByteSpan out) override {
    commander_.Position(file) = position;
    commander_.Read(file, out);
  }
  void Write(TableFile file, std::int64_t position, ByteSpan data, bool withFlush) override {
    commander_.Position(file) = position;
    commander_.Write(file, data, withFlush);
  }
  void Flush(TableFile file) override { commander_.Flush(file); }
  void EmptyRollbackFile() override { commander_.RollbackFileRecreate(); }

 private:
  RemoteInstanceCommander commander_;
  const std::string table_name_;
};

}  // namespace quorvex
