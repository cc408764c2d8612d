/*
 * Maps user table names to numbered data files through a catalogue that is itself a trie, and
 * shares one open trie per name among callers. A lookup goes from the name to a file number, then
 * through Locate to a storage and folder, and on to OpenFiles. One mutex guards the catalogue, the
 * open tables and the file counter. Deleting and renaming commit the catalogue change before they
 * touch open tables or files. GetTable and CloseTable must pair up, since RenameTable waits on
 * their count.
 */
#include "storage/engine/scheme.h"

#include "storage/encoding/endian.h"
#include "storage/engine/fuse.h"
#include "storage/engine/user_tables.h"
#include "storage/trie/ltrie.h"

namespace quorvex {
namespace {

using enum eQuorvexExceptions;

constexpr std::string_view kSchemaFileName = "_QuorvexSchema";
constexpr std::string_view kLastFileNumberKey = "@@@@LastFileNumber";
constexpr std::string_view kUserTablePrefix = "@ut";
constexpr std::uint64_t kFileNumberBase = 10'000'000;
constexpr std::uint16_t kProtocol = 1;

// The prefix keeps table names apart from the counter's key: "orders" becomes "@utorders", and a
// walk over "@ut" does not meet "@@@@LastFileNumber".
std::string KeyOf(std::string_view name) { return std::string(kUserTablePrefix).append(name); }

NullableBytes ValueOf(LTrie& catalogue, std::string_view key) {
  return catalogue.GetValue(AsBytes(key), /*useCache=*/false);
}

// Two bytes of protocol, then eight of file number, so 10'000'001 is stored as 00 01 00 00 00 00
// 00 98 96 81. FileNumberOf relies on this layout, so change both together.
Bytes TableRecord(std::uint64_t file_number) {
  Bytes record;
  AppendBigEndian(record, kProtocol, sizeof(kProtocol));
  AppendBigEndian(record, file_number, sizeof(file_number));
  return record;
}

}  // namespace

std::shared_ptr<LTrie> OpenInternalTable(const QuorvexConfiguration& configuration, std::string_view fileName,
                                         std::string tableName) {
  return LTrie::Open(JoinPath(configuration.QuorvexDataFolderName, fileName),
                     {.InternalTable = true, .ConfirmLastCommit = true}, configuration, std::move(tableName));
}

void ChangeInternalTable(LTrie& table, Fuse& fuse, const std::function<void()>& change) {
  try {
    change();
    table.Commit();
  } catch (const TableNotOperableException&) {
    // Only an inoperable table blows the fuse; other exceptions pass through and leave it alone.
    if (fuse.IsIntact()) fuse.Blow(table.TableName());
    throw;
  }
}

// File number 0 stands in for any number, so this compares the folders as paths. Memory tables
// match whatever their folder.
bool Scheme::Location::IsSamePlace(const Location& other) const {
  return storage == other.storage && (storage == eStorage::MEMORY || PathOf(0) == other.PathOf(0));
}

std::string Scheme::Location::PathOf(std::uint64_t file_number) const {
  return JoinPath(folder, std::to_string(file_number));
}

Scheme::Scheme(const QuorvexConfiguration& configuration, Fuse& fuse)
    : configuration_(configuration),
      fuse_(fuse),
      catalogue_(OpenInternalTable(configuration, kSchemaFileName, "Quorvex.Scheme")) {
  const NullableBytes counter = ValueOf(*catalogue_, kLastFileNumberKey);
  // The counter holds the last number given, not the next one, so an empty catalogue makes
  // 10'000'001 the first to be tried.
  last_file_number_ = counter ? DecodeOrdered<std::uint64_t>(*counter) : kFileNumberBase;
}

bool Scheme::IfUserTableExists(std::string_view userTableName) {
  const std::lock_guard guard(mutex_);
  return ValueOf(*catalogue_, KeyOf(userTableName)).has_value();
}

std::vector<std::string> Scheme::GetUserTableNamesStartingWith(std::string_view mask) {
  const std::lock_guard guard(mutex_);
  const KeyRange range{.kind = KeyRange::Kind::kStartsWith, .start = CopyBytes(AsBytes(KeyOf(mask)))};
  std::vector<std::string> names;
  for (const LTrieRow& row : catalogue_->Iterate(range, /*useCache=*/true, /*lazy=*/true)) {
    names.emplace_back(AsText(row.Key).substr(kUserTablePrefix.size()));
  }
  return names;
}

std::string Scheme::GetTablePathFromTableName(std::string_view userTableName) {
  const std::lock_guard guard(mutex_);
  const auto file_number = FileNumberOf(userTableName);
  if (!file_number) return {};
  const Location location = Locate(userTableName);
  return location.storage == eStorage::MEMORY ? std::string(kMemoryPath) : location.PathOf(*file_number);
}

void Scheme::DeleteTable(std::string_view userTableName) {
  const std::lock_guard guard(mutex_);
  try {
    fuse_.Require();
    const auto file_number = FileNumberOrBlowFuse(userTableName);
    if (!file_number) return;
    // Committed before the files go, so a crash in between leaves files without a name, not a name
    // without its files.
    ChangeInternalTable(*catalogue_, fuse_, [&] { catalogue_->Remove(AsBytes(KeyOf(userTableName))); });
    Evict(userTableName);
    DeleteFiles(Locate(userTableName), *file_number);
  } catch (...) {
    throw QuorvexException::Throw(SCHEME_TABLE_DELETE_FAILED, userTableName, std::current_exception());
  }
}

void Scheme::RenameTable(std::string_view oldUserTableName, std::string_view newUserTableName) {
  // Waiting must release the mutex, or CloseTable could not get in. Each wake-up runs TryRename
  // from the start, as the tables may have changed meanwhile.
  std::unique_lock guard(mutex_);
  try {
    while (!TryRename(oldUserTableName, newUserTableName)) table_closed_.wait(guard);
  } catch (...) {
    throw QuorvexException::Throw(SCHEME_TABLE_RENAME_FAILED, oldUserTableName, std::current_exception());
  }
}

// Gives false only when the caller must wait and try again, and has changed nothing by then. True
// also covers an unknown old name and a rename to itself.
bool Scheme::TryRename(std::string_view old_name, std::string_view new_name) {
  fuse_.Require();
  const auto file_number = FileNumberOrBlowFuse(old_name);
  if (!file_number || old_name == new_name) return true;
  DbUserTables::UserTableNameIsOk(new_name);
  const Location location = Locate(old_name);
  // A rename changes only the catalogue key and leaves the files where they are, so both names
  // must lead to the same place.
  if (!location.IsSamePlace(Locate(new_name))) {
    throw std::invalid_argument("The new name belongs to another storage location.");
  }
  const auto open = open_tables_.find(old_name);
  // Memory tables are renamed even while in use, and a table kept open with a count of 0 need not
  // be closed first.
  if (open != open_tables_.end() && !open->second.in_memory && open->second.open_count > 0) return false;

  // One commit both moves the name and drops the table that had it, so a crash loses neither.
  const auto replaced = FileNumberOrBlowFuse(new_name);
  ChangeInternalTable(*catalogue_, fuse_, [&] {
    catalogue_->Add(AsBytes(KeyOf(new_name)), TableRecord(*file_number));
    catalogue_->Remove(AsBytes(KeyOf(old_name)));
  });

  // Frees the name for the entry moved below. Erasing from a map leaves other iterators valid, and
  // the two names differ here, so `open` still points to the old entry.
  Evict(new_name);
  if (open != open_tables_.end()) {
    open->second.trie->SetTableName(std::string(new_name));
    open_tables_.emplace(new_name, open_tables_.extract(open).mapped());
  }
  if (replaced) DeleteFiles(location, *replaced);
  return true;
}

void Scheme::Dispose() {
  const std::lock_guard guard(mutex_);
  for (const auto& [name, table] : open_tables_) table.trie->Dispose();
  open_tables_.clear();
  catalogue_->Dispose();
  table_closed_.notify_all();
}

std::shared_ptr<LTrie> Scheme::GetTable(std::string_view name, bool create) {
  const std::lock_guard guard(mutex_);
  // Opening undoes an unfinished commit, which after a fatal failure may be one that the journal promises.
  fuse_.Require();
  auto open = open_tables_.find(name);
  if (open == open_tables_.end()) {
    try {
      const auto known = FileNumberOf(name);
      if (!known && !create) return nullptr;
      open = open_tables_.emplace(name, Open(name, known)).first;
    } catch (...) {
      throw QuorvexException::Throw(SCHEME_GET_TABLE_WRITE_FAILED, KeyOf(name), std::current_exception());
    }
  }
  ++open->second.open_count;
  return open->second.trie;
}

void Scheme::CloseTable(const std::shared_ptr<LTrie>& table) {
  const std::lock_guard guard(mutex_);
  // Asked of the table itself, since TryRename may have given it a new name after GetTable.
  const std::string name = table->TableName();
  const auto open = open_tables_.find(name);
  // The table may have been deleted meanwhile, and its name given to another.
  if (open == open_tables_.end() || open->second.trie != table) return;
  if (--open->second.open_count > 0 || open->second.in_memory) return;
  if (AutoCloseOpenTables || !table->TableIsOperable()) Evict(name);
  // Needed even without Evict: RenameTable waits for the count to reach 0, not for the files to
  // close.
  table_closed_.notify_all();
}

// `action` runs under the lock, which is not recursive, so it must not call anything here that
// locks again. When earlier holders call CloseTable later, it finds another object or none and
// changes no count.
void Scheme::WithTableClosed(std::string_view name, const std::function<void()>& action) {
  const std::lock_guard guard(mutex_);
  Evict(name);
  action();
}

void Scheme::FinishPendingCommit(std::string_view name) {
  const std::lock_guard guard(mutex_);
  const auto file_number = FileNumberOrBlowFuse(name);
  const Location location = Locate(name);
  if (file_number && location.storage != eStorage::MEMORY) {
    // Opening with these settings does the work; the table is disposed at once and does not enter
    // open_tables_.
    OpenFiles(name, location, *file_number, {.FinishPendingCommit = true, .ConfirmLastCommit = true})
        ->Dispose();
  }
}

Scheme::Location Scheme::Locate(std::string_view name) const {
  const std::string& main_folder = configuration_.QuorvexDataFolderName;
  // The first matching pattern decides, and an empty folder in it means memory.
  for (const auto& [pattern, folder] : configuration_.AlternativeTablesLocations) {
    if (!DbUserTables::PatternsIntersect(pattern, name)) continue;
    return folder.empty() ? Location{eStorage::MEMORY, main_folder, true}
                          : Location{eStorage::DISK, folder, true};
  }
  return {configuration_.Storage, main_folder, false};
}

std::optional<std::uint64_t> Scheme::FileNumberOf(std::string_view name) const {
  const NullableBytes record = ValueOf(*catalogue_, KeyOf(name));
  if (!record) return std::nullopt;
  if (DecodeOrdered<std::uint16_t>(*record) != kProtocol) {
    throw QuorvexException::Throw(SCHEME_FILE_PROTOCOL_IS_UNKNOWN);
  }
  return DecodeOrdered<std::uint64_t>(ByteSpan(*record).subspan(sizeof(kProtocol)));
}

// A failed lookup leaves it unknown whether the table exists, so the fuse is blown. GetTable and
// GetTablePathFromTableName call FileNumberOf directly and do not blow it.
std::optional<std::uint64_t> Scheme::FileNumberOrBlowFuse(std::string_view name) const {
  constexpr char kReason[] = "GetPhysicalPathToTheUserTable";
  try {
    return FileNumberOf(name);
  } catch (...) {
    fuse_.Blow(kReason);
    throw QuorvexException::Throw(GENERAL_EXCEPTION_DB_NOT_OPERABLE, kReason, std::current_exception());
  }
}

std::uint64_t Scheme::CreateTable(std::string_view name, const Location& location) {
  DbUserTables::UserTableNameIsOk(name);
  // A catalogue that was lost or rolled back gives numbers out again, and the tables under them wait there to
  // be restored.
  do ++last_file_number_;
  while (HoldsTable(location, last_file_number_));
  const std::uint64_t file_number = last_file_number_;
  DeleteFiles(location, file_number);  // What an interrupted creation or deletion left.
  // The counter and the record share one commit, so neither is stored without the other. If it
  // fails, last_file_number_ stays advanced, which only skips a number.
  ChangeInternalTable(*catalogue_, fuse_, [&] {
    catalogue_->Add(AsBytes(kLastFileNumberKey), EncodeOrdered(file_number));
    catalogue_->Add(AsBytes(KeyOf(name)), TableRecord(file_number));
  });
  return file_number;
}

Scheme::OpenTable Scheme::Open(std::string_view name, std::optional<std::uint64_t> known_file_number) {
  const Location location = Locate(name);
  const std::uint64_t file_number = known_file_number ? *known_file_number : CreateTable(name, location);
  // A new table has no earlier commit to confirm, and one that Evict closed in working order needs
  // no check. Erasing uses that mark up, so a later opening is in doubt again unless Evict renews
  // it.
  const bool in_doubt = known_file_number && durably_closed_.erase(file_number) == 0;
  return {OpenFiles(name, location, file_number, {.ConfirmLastCommit = in_doubt}), file_number,
          location.storage == eStorage::MEMORY};
}

std::shared_ptr<LTrie> Scheme::OpenFiles(std::string_view name, const Location& location,
                                         std::uint64_t file_number, TrieSettings settings) const {
  if (location.is_alternative) {
    settings.StorageWasOverriden = true;
    settings.AlternativeTableStorageType = location.storage;
    if (location.storage == eStorage::DISK) {
      settings.AlternativeTableStorageFolder = location.folder;
      configuration_.FileSystem->CreateFolder(location.folder);
    }
  }
  return LTrie::Open(location.PathOf(file_number), settings, configuration_, std::string(name));
}

// A data file shorter than a root holds nothing that a table could read.
bool Scheme::HoldsTable(const Location& location, std::uint64_t file_number) const {
  if (location.storage != eStorage::DISK) return false;
  IFileSystem& files = *configuration_.FileSystem;
  const std::string path = location.PathOf(file_number);
  constexpr auto kRootSize = static_cast<std::int64_t>(TrieSettings::ROOT_SIZE);
  return files.Exists(path) && files.Open(path, FileAccess::kReadOnly)->Length() >= kRootSize;
}

// The path of a memory or remote table only names it: a local file of that name is somebody else's.
void Scheme::DeleteFiles(const Location& location, std::uint64_t file_number) const {
  if (location.storage == eStorage::MEMORY) return;
  const std::string path = location.PathOf(file_number);
  if (location.storage == eStorage::DISK && configuration_.FileSystem->Exists(path)) {
    DeleteTableFiles(*configuration_.FileSystem, path);
  }
  // Recorded even when no local file was found.
  if (const auto& backup = configuration_.Backup; backup && backup->IsActive()) {
    backup->WriteBackupElement(file_number, BackupElement::kFilesDeleted);
  }
}

void Scheme::Evict(std::string_view name) {
  const auto open = open_tables_.find(name);
  if (open == open_tables_.end()) return;
  // Only a table in working order earns the mark that lets Open skip confirming its last commit.
  if (open->second.trie->TableIsOperable()) durably_closed_.insert(open->second.file_number);
  open->second.trie->Dispose();
  open_tables_.erase(open);
  table_closed_.notify_all();
}

}  // namespace quorvex
