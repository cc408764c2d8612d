#include "storage/trie/remote_tables_handler.h"

#include <stdexcept>

#include "storage/encoding/endian.h"
#include "storage/trie/disk_device.h"
#include "storage/trie/remote_protocol.h"

namespace quorvex {
namespace {

using namespace remote_protocol;

// A client reads at most one chunk past the end of a file; a request for far more is damaged.
constexpr std::int64_t kMaxZeroFill = 1 << 20;

void Require(bool sound) {
  if (!sound) throw std::invalid_argument("The request is malformed.");
}

// The name without "." and ".." steps. It must name a file below the base folder.
std::string NormalisedPath(std::string_view name) {
  Require(!name.starts_with('/') && name.find('\0') == std::string_view::npos);
  std::string path;
  while (!name.empty()) {
    const std::string_view step = name.substr(0, name.find('/'));
    name.remove_prefix(std::min(step.size() + 1, name.size()));
    if (step == "..") {
      Require(!path.empty());
      path.resize(path.find('/') == std::string::npos ? 0 : path.rfind('/'));
    } else if (!step.empty() && step != ".") {
      path = JoinPath(path, step);
    }
  }
  Require(!path.empty());
  return path;
}

}  // namespace

class RemoteTablesHandler::RequestReader {
 public:
  explicit RequestReader(ByteSpan bytes) : rest_(bytes) {}

  std::uint64_t Number(std::size_t width) {
    RequireWidth(rest_, width);
    const std::uint64_t number = LoadLittleEndian(rest_.data(), width);
    rest_ = rest_.subspan(width);
    return number;
  }
  std::int64_t Position() { return NotNegative<std::int64_t>(); }
  std::size_t Count() { return NotNegative<std::int32_t>(); }
  ByteSpan rest() const { return rest_; }

 private:
  template <class T>
  T NotNegative() {
    const auto number = static_cast<T>(Number(sizeof(T)));
    Require(number >= 0);
    return number;
  }

  ByteSpan rest_;
};

class RemoteTablesHandler::RemoteTable {
 public:
  RemoteTable(std::shared_ptr<IFileSystem> files, const std::string& file_name, std::uint64_t table_id)
      : path(file_name), id(table_id), device_(std::move(files), file_name) {}

  NullableBytes Run(Command command, RequestReader& request) {
    const std::lock_guard lock(mutex_);
    Bytes reply = {kDone};
    switch (command) {
      case Command::kOpenRemoteTable:
        device_.Open();
        AppendLittleEndian(reply, id, kIdWidth);
        for (const TableFile file : kTableFiles)
          AppendLittleEndian(reply, device_.Length(file), kPositionWidth);
        return reply;
      case Command::kCloseRemoteTable:
        device_.Close();
        return reply;
      case Command::kDeleteRemoteTable:
        device_.Delete();
        return reply;
      case Command::kDataFileWrite:
      case Command::kRollbackFileWrite:
      case Command::kRollbackHelperFileWrite:
        return Write(FileOf(command, Command::kDataFileWrite), request);
      case Command::kDataFileRead:
      case Command::kRollbackFileRead:
      case Command::kRollbackHelperFileRead:
        return Read(FileOf(command, Command::kDataFileRead), request);
      case Command::kDataFileFlush:
      case Command::kRollbackFileFlush:
        device_.Flush(FileOf(command, Command::kDataFileFlush));
        return reply;
      case Command::kRollbackFileRecreate:
        device_.EmptyRollbackFile();
        return reply;
    }
    return std::nullopt;
  }

  void Close() {
    const std::lock_guard lock(mutex_);
    device_.Close();
  }

  const std::string path;
  const std::uint64_t id;

 private:
  Bytes Write(TableFile file, RequestReader& request) {
    const std::int64_t position = request.Position();
    const bool with_flush = request.Number(1) == 1;
    Require(!request.rest().empty());
    device_.Write(file, position, request.rest(), with_flush);
    Bytes reply = {kDone};
    AppendLittleEndian(reply, device_.Length(file), kPositionWidth);
    return reply;
  }

  Bytes Read(TableFile file, RequestReader& request) {
    const std::int64_t position = request.Position();
    const std::int64_t count = request.Count();
    Require(count - kMaxZeroFill <= std::max<std::int64_t>(device_.Length(file) - position, 0));
    Bytes reply(1 + count, kDone);
    device_.Read(file, position, MutableByteSpan(reply).subspan(1));
    return reply;
  }

  std::mutex mutex_;
  FSR device_;
};

RemoteTablesHandler::RemoteTablesHandler(std::string databasePreFolderPath,
                                         std::shared_ptr<IFileSystem> files)
    : folder_(std::move(databasePreFolderPath)), files_(std::move(files)) {}

NullableBytes RemoteTablesHandler::ParseProtocol(ByteSpan protocol) {
  try {
    RequestReader request(protocol);
    return Handle(request);
  } catch (const std::exception&) {
    return Bytes{kFailed};
  }
}

NullableBytes RemoteTablesHandler::Handle(RequestReader& request) {
  if (request.Number(1) != kVersion) return std::nullopt;
  const auto command = static_cast<Command>(request.Number(1));
  if (command == Command::kOpenRemoteTable) {
    const std::size_t name_length = request.Count();
    return TableNamed(AsText(request.rest()).substr(0, name_length))->Run(command, request);
  }
  const std::shared_ptr<RemoteTable> table = TableWithId(request.Number(kIdWidth));
  NullableBytes reply = table->Run(command, request);
  if (command == Command::kDeleteRemoteTable) Forget(*table);
  return reply;
}

std::shared_ptr<RemoteTablesHandler::RemoteTable> RemoteTablesHandler::TableNamed(std::string_view name) {
  const std::string path = JoinPath(folder_, NormalisedPath(name));
  const std::lock_guard lock(mutex_);
  if (const auto known = ids_by_path_.find(path); known != ids_by_path_.end())
    return tables_.at(known->second);
  if (directory_is_not_created_) files_->CreateFolder(FolderOf(path));
  directory_is_not_created_ = false;
  const std::uint64_t id = ids_by_path_[path] = ++last_id_;
  return tables_[id] = std::make_shared<RemoteTable>(files_, path, id);
}

std::shared_ptr<RemoteTablesHandler::RemoteTable> RemoteTablesHandler::TableWithId(std::uint64_t id) {
  const std::lock_guard lock(mutex_);
  return tables_.at(id);
}

void RemoteTablesHandler::Forget(const RemoteTable& table) {
  const std::lock_guard lock(mutex_);
  if (tables_.erase(table.id) != 0) ids_by_path_.erase(table.path);
}

void RemoteTablesHandler::Dispose() {
  const std::lock_guard lock(mutex_);
  for (const auto& [id, table] : tables_) table->Close();
  tables_.clear();
  ids_by_path_.clear();
}

}  // namespace quorvex
