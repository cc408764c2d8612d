#include "storage/trie/storage_layer.h"

#include <stdexcept>

#include "storage/encoding/date_time.h"
#include "storage/encoding/exception.h"
#include "storage/trie/disk_device.h"
#include "storage/trie/memory_device.h"
#include "storage/trie/remote_device.h"

namespace quorvex {
namespace {

constexpr std::int64_t kAppendBufferSize = 1'048'576;
constexpr std::size_t kMaxRandomBufferSize = 3'000'000;
constexpr std::size_t kMaxRandomElementsCount = 500;
constexpr std::int64_t kRootSize = TrieSettings::ROOT_SIZE;
constexpr std::int64_t kLargestFile = std::int64_t{1} << (8 * TrieSettings::POINTER_LENGTH);

std::string NameOf(eStorage kind) {
  return kind == eStorage::MEMORY ? "MSR" : kind == eStorage::RemoteInstance ? "RISR" : "FSR";
}

std::unique_ptr<TableDevice> MakeDevice(eStorage kind, const std::string& file_name,
                                        const StorageConfiguration& configuration) {
  switch (kind) {
    case eStorage::DISK:
      return std::make_unique<FSR>(configuration.FileSystem, file_name);
    case eStorage::MEMORY:
      return std::make_unique<MSR>();
    case eStorage::RemoteInstance:
      return std::make_unique<RISR>(configuration.RICommunicator, file_name);
  }
  throw std::invalid_argument("Unknown kind of storage.");
}

BackupFeed MakeFeed(eStorage kind, const std::string& file_name, const std::shared_ptr<Backup>& backup) {
  if (kind == eStorage::MEMORY) return {};
  return {.backup = backup && backup->IsActive() ? backup : nullptr,
          .file_number = Backup::BackupFileNamesParser::ParseFilename(StemOf(file_name))};
}

}  // namespace

std::unique_ptr<IStorage> OpenStorage(const std::string& fileName, const TrieSettings& trieSettings,
                                      const StorageConfiguration& configuration) {
  return std::make_unique<StorageLayer>(fileName, trieSettings, configuration);
}

std::int64_t NextChangeStamp() {
  static std::atomic<std::int64_t> last = 0;
  const std::int64_t now = DateTime::UtcNow().ticks;
  for (std::int64_t seen = last;;) {
    const std::int64_t stamp = std::max(now, seen + 1);
    if (last.compare_exchange_weak(seen, stamp)) return stamp;
  }
}

StorageLayer::StorageLayer(std::string fileName, const quorvex::TrieSettings& trieSettings,
                           const StorageConfiguration& configuration)
    : file_name_(std::move(fileName)),
      settings_(trieSettings),
      configuration_(configuration),
      kind_(trieSettings.StorageWasOverriden ? trieSettings.AlternativeTableStorageType
                                             : configuration.Storage),
      feed_(MakeFeed(kind_, file_name_, configuration.Backup)),
      device_(MakeDevice(kind_, file_name_, configuration)),
      undo_(*device_, feed_, kind_ == eStorage::RemoteInstance ? "RISR " : ""),
      appends_(1024, 102'400) {
  Open(trieSettings);
}

StorageLayer::~StorageLayer() {
  try {
    Table_Dispose();
  } catch (...) {
    // Only a remote side can fail to close, and no committed data depends on it.
  }
}

void StorageLayer::Open(const quorvex::TrieSettings& settings) {
  try {
    device_->Open();
    if (settings.ConfirmLastCommit && kind_ == eStorage::DISK) files().SyncFolder(FolderOf(file_name_));
    const bool is_new = device_->Length(TableFile::kData) == 0;
    // Rollback data without a data file is left over from a deletion.
    undo_.Recover(/*keep=*/settings.FinishPendingCommit || is_new, settings.ConfirmLastCommit);
    if (is_new) WriteData(0, std::array<std::uint8_t, kRootSize>{});
    committed_end_ = file_length_ = device_->Length(TableFile::kData);
    fix_time_ = NextChangeStamp();
    open_ = true;
  } catch (...) {
    throw QuorvexException::Throw(eQuorvexExceptions::DB_IS_NOT_OPERABLE,
                                  NameOf(kind_) + " INIT FAILED: " + file_name_, std::current_exception());
  }
}

std::int64_t StorageLayer::Table_WriteToTheEnd(ByteSpan data) {
  const Lock lock(mutex_);
  RequireOpen();
  const std::int64_t position = ViewEnd(false);
  if (data.empty()) return position;
  if (position + std::ssize(data) > kLargestFile) throw std::overflow_error("The table would exceed 1 TiB.");
  if (appends_.Eof() + std::ssize(data) > kAppendBufferSize) WriteOutAppends();
  if (kind_ == eStorage::MEMORY || std::ssize(data) > kAppendBufferSize) {
    WriteData(position, data);
    file_length_ += std::ssize(data);
  } else {
    appends_.Write_ToTheEnd(data);
  }
  return position;
}

void StorageLayer::Table_WriteByOffset(std::int64_t offset, ByteSpan data) {
  if (data.empty()) {
    if (kind_ == eStorage::MEMORY) return;
    throw std::invalid_argument(NameOf(kind_) + ".WriteByOffset: data == null || data.Length == 0");
  }
  const Lock lock(mutex_);
  RequireOpen();
  if (offset < 0 || offset >= kLargestFile) throw std::overflow_error("The offset lies outside any table.");
  CheckOverwrite(offset, offset + std::ssize(data));
  // Bytes that are still in the append buffer were never committed, so there is nothing to save.
  if (offset >= file_length_) return appends_.Write_ByOffset(offset - file_length_, data);
  overwrites_.Write(offset, data);
  if (overwrites_.byte_count() >= kMaxRandomBufferSize ||
      overwrites_.regions().size() > kMaxRandomElementsCount) {
    WriteOutOverwrites();
  }
}

void StorageLayer::CheckOverwrite(std::int64_t offset, std::int64_t end) const {
  if (end <= file_length_) return;
  const bool straddles = offset < file_length_;
  if (kind_ == eStorage::MEMORY) {
    throw std::out_of_range(
        straddles ? "FSR.WriteByOffset: offset < _fsData.EOF && offset + data.Length > _fsData.EOF"
                  : "FSR.WriteByOffset: offset + data.Length > _fsData.EOF");
  }
  if (straddles) {
    throw std::out_of_range(
        NameOf(kind_) + ".WriteByOffset: offset < _fsData.Length && offset + data.Length > _fsData.Length");
  }
}

std::int64_t StorageLayer::ViewEnd(bool useCache) const {
  return useCache ? committed_end_.load(std::memory_order_relaxed) : file_length_ + appends_.Eof();
}

Bytes StorageLayer::Table_Read(bool useCache, std::int64_t offset, std::size_t quantity) {
  const Lock lock(mutex_);
  RequireOpen();
  std::int64_t end = ViewEnd(useCache);
  if (useCache && first_phase_done_ && offset > end) end = file_length_;
  if (offset < 0 || offset > end) throw std::overflow_error("The read starts past the end of the table.");
  Bytes bytes;
  Assemble(useCache, offset, std::min<std::size_t>(quantity, end - offset), bytes);
  return bytes;
}

ByteSpan StorageLayer::Peek(bool useCache, std::int64_t offset, std::size_t quantity, Bytes& scratch) {
  const std::int64_t view_end = ViewEnd(useCache);
  if (offset < 0 || offset >= view_end) return {};
  const std::size_t size = std::min<std::size_t>(quantity, view_end - offset);
  if (offset >= file_length_) return appends_.RawBuffer().subspan(offset - file_length_, size);

  const std::int64_t end = offset + size;
  if (mapped_.empty()) mapped_ = device_->MappedData();
  const auto& buffered = overwrites_.regions();
  const bool overlaid =
      useCache ? undo_.Covers(offset, end) : !buffered.empty() && !Overlapping(buffered, offset, end).empty();
  if (!overlaid && end <= std::min(file_length_, std::ssize(mapped_))) return mapped_.subspan(offset, size);
  return Assemble(useCache, offset, size, scratch);
}

ByteSpan StorageLayer::Assemble(bool useCache, std::int64_t offset, std::size_t size, Bytes& scratch) {
  if (size == 0) return {};
  if (scratch.size() < size) scratch.resize(size);
  const MutableByteSpan bytes(scratch.data(), size);
  const std::int64_t in_file = std::clamp<std::int64_t>(file_length_ - offset, 0, size);
  if (offset + in_file <= std::ssize(mapped_)) {
    std::copy_n(mapped_.begin() + offset, in_file, bytes.begin());
  } else if (in_file > 0) {
    device_->Read(TableFile::kData, offset, bytes.first(in_file));
  }
  if (in_file < std::ssize(bytes)) {
    std::ranges::copy(appends_.RawBuffer().subspan(offset + in_file - file_length_, size - in_file),
                      bytes.begin() + in_file);
  }
  if (useCache) {
    undo_.LayOver(offset, bytes);
  } else {
    overwrites_.LayOver(offset, bytes);
  }
  return bytes;
}

void StorageLayer::MakeDurable() {
  RequireOpen();
  WriteOutAppends();
  WriteOutOverwrites();
  device_->Flush(TableFile::kData);
}

void StorageLayer::Commit() {
  const Lock lock(mutex_);
  MakeDurable();
  feed_.Flush();
  undo_.Discard();
  committed_end_ = file_length_;
}

void StorageLayer::TransactionalCommit() {
  const Lock lock(mutex_);
  MakeDurable();
  first_phase_done_ = true;
  feed_.Flush();
}

void StorageLayer::TransactionalCommitIsFinished() {
  const Lock lock(mutex_);
  RequireOpen();
  undo_.Discard();
  first_phase_done_ = false;
  committed_end_ = file_length_;
}

void StorageLayer::Rollback() {
  const Lock lock(mutex_);
  try {
    RequireOpen();
    overwrites_.Clear();
    mapped_ = {};
    undo_.Undo();
  } catch (...) {
    throw QuorvexException::Throw(eQuorvexExceptions::RESTORE_ROLLBACK_DATA_FAILED, file_name_,
                                  std::current_exception());
  }
}

void StorageLayer::TransactionalRollback() {
  const Lock lock(mutex_);
  Rollback();
  first_phase_done_ = false;
}

void StorageLayer::RecreateFiles() {
  const Lock lock(mutex_);
  DropBuffers();
  device_->Delete();
  undo_.Forget();
  Open({});
  feed_.Flush();
}

void StorageLayer::RestoreTableFromTheOtherTable(const std::string& newTableFullPath) {
  if (kind_ == eStorage::MEMORY) return;
  if (kind_ == eStorage::RemoteInstance) {
    throw std::runtime_error("RestoreTableFromTheOtherTable currently not available in RISR mode");
  }
  const Lock lock(mutex_);
  SettleSource(newTableFullPath);

  // With both helpers at zero, an interruption leaves one whole table or the other under this name.
  fix_time_ = NextChangeStamp();
  if (!open_) Open({});
  Rollback();
  DropBuffers();
  device_->Close();
  files().Rename(newTableFullPath, file_name_);
  files().SyncFolder(FolderOf(file_name_));
  DeleteTableFiles(files(), newTableFullPath);
  Open({});
  BackUpDataFile();
}

void StorageLayer::SettleSource(const std::string& path) {
  const auto refuse = [&](const char* reason) {
    throw QuorvexException("Table \"" + file_name_ + "\" cannot be restored from \"" + path +
                           "\": " + reason);
  };
  if (!files().Exists(path)) refuse("there is no such file.");
  for (const TableFile file : kTableFiles) {
    if (files().IsSameFile(path, file_name_ + EndingOf(file))) refuse("that is its own file.");
  }
  if (files().Open(path, FileAccess::kReadOnly)->Length() < kRootSize) {
    refuse("the file is too short for a table.");
  }
  FSR source(configuration_.FileSystem, path);
  source.Open();
  UndoLog(source, BackupFeed()).Recover(/*keep=*/false);
  source.Flush(TableFile::kData);
}

void StorageLayer::BackUpDataFile() {
  if (!feed_.backup) return;
  Bytes scratch;
  for (std::int64_t position = 0; position < file_length_; position += kAppendBufferSize) {
    feed_.Send(BackupElement::kDataWrite, position, Peek(true, position, kAppendBufferSize, scratch));
  }
  feed_.Flush();
}

void StorageLayer::Table_Dispose() {
  const Lock lock(mutex_);
  const bool was_open = open_;
  DropBuffers();
  appends_.Dispose();
  if (was_open || kind_ != eStorage::RemoteInstance) device_->Close();
}

void StorageLayer::DropBuffers() {
  open_ = false;
  first_phase_done_ = false;
  mapped_ = {};
  overwrites_.Clear();
  appends_.Clear(true);
  committed_end_ = file_length_ = 0;
}

void StorageLayer::RequireOpen() const {
  if (!open_) throw TableNotOperableException(file_name_);
}

void StorageLayer::WriteData(std::int64_t position, ByteSpan data) {
  mapped_ = {};
  device_->Write(TableFile::kData, position, data, false);
  feed_.Send(BackupElement::kDataWrite, position, data);
}

// Both write-outs empty their buffer last, so that after a failure they can simply be run again.
void StorageLayer::WriteOutAppends() {
  if (appends_.Eof() == 0) return;
  WriteData(file_length_, appends_.RawBuffer());
  file_length_ += appends_.Eof();
  appends_.Clear(true);
}

void StorageLayer::WriteOutOverwrites() {
  if (overwrites_.regions().empty()) return;
  undo_.Save(overwrites_.regions());
  for (const auto& [offset, bytes] : overwrites_.regions()) WriteData(offset, bytes);
  overwrites_.Clear();
}

}  // namespace quorvex
