/*
 * Makes overwrites of a table's data file reversible by first copying the prior bytes to the
 * rollback file. Save appends records, flushes them and then moves the helper's mark, and the
 * caller may overwrite only after it returns. Undo writes the bytes back, and Discard zeroes the
 * mark, which commits. Recover does the same settling from the files alone, before `saved_` has
 * any entries. Writes are repeated to the backup feed on the way.
 */
#include "storage/trie/undo_log.h"

#include <stdexcept>

#include "storage/encoding/endian.h"
#include "storage/trie/trie_settings.h"

namespace quorvex {
namespace {

// A record is: protocol, offset in the data file, length, prior bytes.
constexpr std::uint8_t kProtocol = 1;
constexpr std::size_t kOffsetWidth = TrieSettings::POINTER_LENGTH;
constexpr std::size_t kLengthWidth = 4;
// 1 + 5 + 4 = 10 bytes, so saving 3 prior bytes takes 13 in the rollback file.
constexpr std::size_t kHeadSize = 1 + kOffsetWidth + kLengthWidth;

constexpr std::int64_t kHelperSize = 8;
constexpr std::int64_t kReplayChunk = 102'400;
constexpr std::int64_t kMaxRollbackFileSize = 131'072;

}  // namespace

UndoLog::UndoLog(TableDevice& device, BackupFeed feed, std::string error_prefix)
    : device_(device), feed_(std::move(feed)), error_prefix_(std::move(error_prefix)) {}

void UndoLog::Recover(bool keep, bool confirm) {
  saved_.clear();
  valid_end_ = 0;
  helper_ = 0;
  const std::int64_t helper_length = device_.Length(TableFile::kHelper);
  if (helper_length == 0) return;

  // A helper that is short or negative is a torn first write: nothing had been overwritten yet.
  std::int64_t valid_end = -1;
  if (helper_length >= kHelperSize) {
    std::array<std::uint8_t, kHelperSize> form;
    device_.Read(TableFile::kHelper, 0, form);
    valid_end = DecodeOrdered<std::int64_t>(form);
  }
  // Replay flushes the data file before the helper is zeroed below. In the reverse order, a stop
  // in between would leave half-restored data with nothing marked for undoing.
  if (valid_end > 0 && !keep) Replay(valid_end);
  if (device_.Length(TableFile::kRollback) >= kMaxRollbackFileSize) device_.EmptyRollbackFile();
  if (valid_end != 0 || confirm) SetHelper(0);
}

void UndoLog::Save(const RegionMap<Bytes>& regions) {
  // A helper that may reach too far must not come to cover half-written records.
  if (!helper_) SetHelper(valid_end_);

  RegionMap<Saved> added;
  std::int64_t end = valid_end_;
  Bytes record;
  const auto save = [&](std::int64_t from, std::int64_t to) {
    if (from >= to) return;
    record.resize(kHeadSize + (to - from));
    record[0] = kProtocol;
    StoreBigEndian(&record[1], from, kOffsetWidth);
    StoreBigEndian(&record[1 + kOffsetWidth], to - from, kLengthWidth);
    device_.Read(TableFile::kData, from, MutableByteSpan(record).subspan(kHeadSize));
    device_.Write(TableFile::kRollback, end, record, false);
    feed_.Send(BackupElement::kRollbackWrite, end, record);
    added.emplace_hint(added.end(), from, Saved{end + static_cast<std::int64_t>(kHeadSize), to - from});
    end += std::ssize(record);
  };
  // Only the gaps between saved ranges are stored. With 105 to 110 saved, a region from 100 to 120
  // adds 100 to 105 and 110 to 120. Saving the middle again could record uncommitted bytes as the
  // prior ones.
  for (const auto& region : regions) {
    std::int64_t from = region.first;
    for (const auto& known : Overlapping(saved_, region.first, EndOf(region))) {
      save(from, known.first);
      from = EndOf(known);
    }
    save(from, EndOf(region));
  }
  if (added.empty()) return;

  // The records must be durable before the helper covers them. If either step throws, `saved_` and
  // `valid_end_` are unchanged, and the next Save writes over the same stretch.
  device_.Flush(TableFile::kRollback);
  SetHelper(end);
  valid_end_ = end;
  saved_.merge(added);
}

void UndoLog::Undo() {
  if (!saved_.empty()) {
    // A commit that failed at its last step may have zeroed the helper, and this undo can be interrupted.
    if (helper_ != valid_end_) SetHelper(valid_end_);
    Bytes prior;
    for (const auto& [offset, saved] : saved_) {
      prior.resize(saved.length);
      device_.Read(TableFile::kRollback, saved.position, prior);
      WriteBack(offset, prior);
    }
    device_.Flush(TableFile::kData);
    feed_.Flush();
  }
  Discard();
}

void UndoLog::Discard() {
  // An unknown helper also compares unequal to 0 and is rewritten. The map is cleared only
  // afterwards, so a failed write still leaves Undo its entries.
  if (helper_ != 0) SetHelper(0);
  saved_.clear();
  valid_end_ = 0;
}

void UndoLog::Forget() {
  // The backup's copy of the helper would otherwise undo old bytes into the new table.
  if (helper_ != 0) feed_.Send(BackupElement::kHelperWrite, 0, EncodeOrdered<std::int64_t>(0));
  saved_.clear();
  valid_end_ = 0;
  helper_ = 0;
}

void UndoLog::LayOver(std::int64_t offset, MutableByteSpan bytes) const {
  const std::int64_t end = offset + std::ssize(bytes);
  for (const auto& entry : Overlapping(saved_, offset, end)) {
    // For 50 bytes read at 100 and an entry covering 120 to 170, 30 bytes from the entry's start
    // go to index 20.
    const std::int64_t from = std::max(offset, entry.first);
    const std::int64_t count = std::min(end, EndOf(entry)) - from;
    device_.Read(TableFile::kRollback, entry.second.position + (from - entry.first),
                 bytes.subspan(from - offset, count));
  }
}

void UndoLog::Replay(std::int64_t valid_end) {
  valid_end = std::min(valid_end, device_.Length(TableFile::kRollback));
  Bytes pending;
  for (std::int64_t position = 0; position < valid_end; position += kReplayChunk) {
    // A record may straddle two chunks, so its unused start stays in `pending` and the next chunk
    // is put behind it. A record longer than a chunk just lets the buffer grow until it is whole.
    const std::size_t kept = pending.size();
    pending.resize(kept + kReplayChunk);
    device_.Read(TableFile::kRollback, position, MutableByteSpan(pending).subspan(kept));
    pending.resize(kept + std::min(kReplayChunk, valid_end - position));
    pending.erase(pending.begin(), pending.begin() + ReplayRecords(pending));
  }
  device_.Flush(TableFile::kData);
}

std::size_t UndoLog::ReplayRecords(ByteSpan records) {
  std::size_t used = 0;
  while (used < records.size()) {
    const ByteSpan rest = records.subspan(used);
    if (rest[0] != kProtocol) {
      throw std::runtime_error(error_prefix_ + "ROLLBACK.ParseRollBackFile: unknown protocol, p1");
    }
    if (rest.size() < kHeadSize) break;
    const std::int64_t offset = LoadBigEndian(&rest[1], kOffsetWidth);
    const std::size_t length = LoadBigEndian(&rest[1 + kOffsetWidth], kLengthWidth);
    if (rest.size() - kHeadSize < length) break;
    // What lies past the end of the file was appended, never committed, and lost.
    const std::int64_t count = std::min<std::int64_t>(length, device_.Length(TableFile::kData) - offset);
    // The whole record is skipped even if only part is written: at offset 900 with length 200 and
    // a file of 1000 bytes, 100 are restored and `used` grows by 210.
    if (count > 0) WriteBack(offset, rest.subspan(kHeadSize, count));
    used += kHeadSize + length;
  }
  return used;
}

void UndoLog::WriteBack(std::int64_t offset, ByteSpan prior) {
  device_.Write(TableFile::kData, offset, prior, false);
  feed_.Send(BackupElement::kDataWrite, offset, prior);
}

void UndoLog::SetHelper(std::int64_t valid_end) {
  const auto form = EncodeOrdered(valid_end);
  // Cleared first, so that a write that throws leaves the value unknown rather than stale.
  helper_.reset();
  device_.Write(TableFile::kHelper, 0, form, true);
  feed_.Send(BackupElement::kHelperWrite, 0, form);
  feed_.Flush();
  helper_ = valid_end;
}

}  // namespace quorvex
