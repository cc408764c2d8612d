/*
 * Replays the elements of a backup, in the order of the backup files' names, onto the table files
 * of a database folder. StartRestoration reads the backup chunk by chunk into one pending buffer,
 * and ApplyElements takes the whole elements off its front and leaves the rest to be completed by
 * the next chunk. RestoredFiles keeps a table file open from its first use until a deletion
 * element or CloseAll, which sync it before letting it go. Progress goes to the handlers as a
 * percentage of the bytes read.
 */
#include "storage/trie/backup_restorer.h"

#include <map>

#include "storage/encoding/endian.h"
#include "storage/encoding/exception.h"
#include "storage/trie/backup.h"
#include "storage/trie/backup_format.h"
#include "storage/trie/table_device.h"

namespace quorvex {
namespace {

using namespace backup_format;

constexpr std::size_t kReadChunk = 100'000;

// The table files that elements are applied to.
class RestoredFiles {
 public:
  RestoredFiles(IFileSystem& file_system, std::string folder)
      : file_system_(file_system), folder_(std::move(folder)) {}

  // Applies the whole elements at the start of `bytes`; gives the number of bytes they took.
  std::size_t ApplyElements(ByteSpan bytes) {
    // `used` never passes the size, so the subtractions cannot wrap. With 30 bytes holding
    // elements of length 9 and 20, the first takes 4 + 9 = 13; the second needs 24 and only 17 are
    // left, so 13 is returned.
    std::size_t used = 0;
    while (bytes.size() - used >= kLengthWidth) {
      const std::size_t length = LoadBigEndian(&bytes[used], kLengthWidth);
      if (bytes.size() - used - kLengthWidth < length) break;
      Apply(bytes.subspan(used + kLengthWidth, length));
      used += kLengthWidth + length;
    }
    return used;
  }

  void CloseAll() {
    while (!open_.empty()) Close(open_.begin()->first);
    // The files may have been created here, and their names last only once the folder is synced
    // too.
    file_system_.SyncFolder(folder_);
  }

 private:
  static void Require(bool sound) {
    if (!sound) throw QuorvexException("The backup holds a damaged element.");
  }

  void Apply(ByteSpan element) {
    // The type byte sits right after the number, so a shorter element must be refused before it is
    // read.
    Require(element.size() >= kShortHead);
    const std::string name =
        Backup::BackupFileNamesParser::ParseFilenameBack(LoadBigEndian(element.data(), kNumberWidth));
    switch (static_cast<BackupElement>(element[kNumberWidth])) {
      case BackupElement::kDataWrite:
        if (!open_.contains(name)) {
          // Opening the table's other files along with its data file lets later rollback and
          // helper writes reach them, as Write passes over a file that is not open.
          for (const TableFile file : kTableFiles) Open(name + EndingOf(file));
        }
        return Write(name, element);
      case BackupElement::kRollbackWrite:
        return Write(name + EndingOf(TableFile::kRollback), element);
      case BackupElement::kHelperWrite:
        return Write(name + EndingOf(TableFile::kHelper), element);
      case BackupElement::kDataRecreated:
        return Open(name).Truncate(0);
      case BackupElement::kRollbackRecreated:
        return Open(name + EndingOf(TableFile::kRollback)).Truncate(0);
      case BackupElement::kFilesDeleted:
        for (const TableFile file : kTableFiles) Close(name + EndingOf(file));
    }
  }

  // Skipped for a file that no earlier element has opened.
  void Write(const std::string& name, ByteSpan element) {
    Require(element.size() >= kLongHead);
    const auto position = DecodeOrdered<std::int64_t>(element.subspan(kShortHead));
    Require(position >= 0);
    const auto found = open_.find(name);
    if (found != open_.end()) found->second->Write(position, element.subspan(kLongHead));
  }

  IFile& Open(const std::string& name) {
    if (!open_.contains(name)) {
      open_.emplace(name, file_system_.Open(JoinPath(folder_, name), FileAccess::kExclusive));
    }
    return *open_.at(name);
  }

  void Close(const std::string& name) {
    // The extracted entry owns the file until this statement ends, so the sync comes before the
    // closing.
    if (const auto entry = open_.extract(name)) entry.mapped()->Sync();
  }

  IFileSystem& file_system_;
  const std::string folder_;
  std::map<std::string, std::unique_ptr<IFile>> open_;
};

}  // namespace

void BackupRestorer::StartRestoration() {
  FileSystem->CreateFolder(DataBaseFolder);
  FileSystem->CreateFolder(BackupFolder);
  const std::vector<std::string> names = FileSystem->List(BackupFolder);
  const auto open = [&](const std::string& name) {
    return FileSystem->Open(JoinPath(BackupFolder, name), FileAccess::kReadOnly);
  };
  std::int64_t total = 0;
  for (const std::string& name : names) total += open(name)->Length();
  // Leaving here also keeps `total` from being zero where the percentage divides by it.
  if (total == 0) return Report(100, true);

  Report(0, false);
  RestoredFiles restored(*FileSystem, DataBaseFolder);
  Bytes chunk(kReadChunk);
  Bytes pending;  // An element may continue in the next chunk, or in the next file.
  std::int64_t done = 0;
  int reported = 0;
  for (const std::string& name : names) {
    if (!name.starts_with(kFilePrefix)) continue;
    const std::unique_ptr<IFile> file = open(name);
    for (std::int64_t position = 0; const std::size_t count = file->Read(position, chunk);
         position += count) {
      Append(pending, ByteSpan(chunk).first(count));
      pending.erase(pending.begin(), pending.begin() + restored.ApplyElements(pending));
      done += count;
      const int percent = static_cast<int>(std::min(done, total) * 100 / total);
      if (percent != reported) Report(reported = percent, false);
    }
  }
  restored.CloseAll();
  Report(100, true);
}

void BackupRestorer::Report(int percent, bool finished) const {
  for (const auto& handler : OnRestore) handler({percent, finished});
}

}  // namespace quorvex
