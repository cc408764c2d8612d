#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "storage/encoding/bytes.h"
#include "storage/trie/file_system.h"

namespace quorvex {

// The serving side of remote tables: it keeps their files under one folder and does to them what each
// request says. Any thread may call; requests for different tables run side by side.
class RemoteTablesHandler {
 public:
  explicit RemoteTablesHandler(std::string databasePreFolderPath,
                               std::shared_ptr<IFileSystem> files = SystemFiles());

  // Any failure gives the reply {255}. An unknown version or command gives no reply.
  NullableBytes ParseProtocol(ByteSpan protocol);
  // Closes and forgets every table. Ids are not used again.
  void Dispose();

 private:
  class RemoteTable;
  class RequestReader;

  NullableBytes Handle(RequestReader& request);
  std::shared_ptr<RemoteTable> TableNamed(std::string_view name);
  std::shared_ptr<RemoteTable> TableWithId(std::uint64_t id);
  void Forget(const RemoteTable& table);

  const std::string folder_;
  const std::shared_ptr<IFileSystem> files_;

  std::mutex mutex_;
  std::map<std::uint64_t, std::shared_ptr<RemoteTable>> tables_;
  std::map<std::string, std::uint64_t> ids_by_path_;
  std::uint64_t last_id_ = 0;
  bool directory_is_not_created_ = true;
};

}  // namespace quorvex
