/*
 * Queues document ids by table in a table of its own and indexes them later on a background
 * thread. Enqueue files entries under a growing counter; the thread loops over NextBatch, which
 * merges entries of one kind, and Handle, which indexes them in a transaction and then removes
 * their keys. The mutex guards the queue, the counter and the flags but is free during indexing,
 * so callers can go on queueing.
 */
#include "storage/layers/text/text_deferred_indexer.h"

#include "storage/encoding/kolvi_codecs.h"
#include "storage/engine/transaction.h"
#include "storage/layers/text/index_layout.h"

namespace quorvex {
namespace {

constexpr std::int64_t kLargestIdleQueueFile = 100'000;
constexpr std::size_t kTextEntriesPerBatch = 10;
// Table names are summed over the entries, so a table in two entries counts twice.
constexpr std::size_t kTableNamesPerVectorBatch = 500;
// A vector entry's key starts with two zero bytes, which sorts it before every text entry.
constexpr std::size_t kVectorKeyZeros = 2;

}  // namespace

TextDeferredIndexer::TextDeferredIndexer(EngineCore& engine)
    : engine_(engine),
      queue_(OpenInternalTable(engine.configuration, kTableFileName, "Quorvex.TextIndexer")),
      counter_(DateTime::UtcNow().ticks) {
  const LTrieRow newest = queue_->IterateBackwardForMaximal(/*useCache=*/true, /*lazy=*/true);
  if (newest.Exists()) {
    // A clock that was set back must not make new entries replace queued ones.
    if (newest.Key.size() == sizeof counter_)
      counter_ = std::max(counter_, DecodeOrdered<std::int64_t>(newest.Key));
    StartDefferedIndexing();
  } else if (queue_->Storage().Length() > kLargestIdleQueueFile) {
    queue_->RemoveAll(/*withFileRecreation=*/true);
  }
}

TextDeferredIndexer::~TextDeferredIndexer() { Dispose(); }

void TextDeferredIndexer::Dispose() {
  std::unique_lock lock(mutex_);
  disposed_ = true;
  // Joined outside the lock, because the pass needs the lock to take and remove batches and could
  // not end otherwise. The queue is closed after that, as the pass still uses it.
  std::thread pass = std::move(thread_);
  lock.unlock();
  if (pass.joinable()) pass.join();
  queue_->Dispose();
}

void TextDeferredIndexer::Add(const DocumentsByTable& defferedDocIds) { Enqueue(defferedDocIds, 0); }

void TextDeferredIndexer::AddVectors(const DocumentsByTable& defferedDocIds) {
  Enqueue(defferedDocIds, kVectorKeyZeros);
}

void TextDeferredIndexer::Enqueue(const DocumentsByTable& documents, std::size_t leading_zeros) {
  if (documents.empty()) return;
  const NullableBytes value = Kolvi::Encode_DICT_PROTO_STRING_UINTHASHSET(documents);
  const std::lock_guard lock(mutex_);
  // A text key is the eight counter bytes, a vector key ten bytes with two zeros in front.
  // NextBatch tells them apart by the first byte, so an encoded counter must not begin with zero.
  Bytes key(leading_zeros + sizeof counter_);
  std::ranges::copy(EncodeOrdered(++counter_), key.begin() + leading_zeros);
  ChangeInternalTable(*queue_, engine_.fuse, [&] { queue_->Add(key, ViewOf(value)); });
}

void TextDeferredIndexer::StartDefferedIndexing() {
  const std::lock_guard lock(mutex_);
  if (running_ || disposed_) return;
  if (thread_.joinable()) thread_.join();  // It has left the lock for the last time.
  thread_ = std::thread([this] { Indexer(); });
  // The new thread cannot change running_ before this lock is released, so its false cannot be
  // overwritten here.
  running_ = true;
}

void TextDeferredIndexer::Indexer() {
  try {
    engine_.BackgroundNotify("TextDefferedIndexingHasStarted");
    for (Batch batch = NextBatch(); !batch.keys.empty(); batch = NextBatch()) Handle(batch);
  } catch (...) {
    // An exception that left the thread's function would end the process. Clearing running_ lets a
    // later start try the queued entries again.
    const std::lock_guard lock(mutex_);
    running_ = false;
    return;
  }
  engine_.BackgroundNotify("TextDefferedIndexingHasFinished");
}

TextDeferredIndexer::Batch TextDeferredIndexer::NextBatch() {
  const std::lock_guard lock(mutex_);
  Batch batch;
  std::size_t table_names = 0;
  for (LTrieRow& row : queue_->Iterate({}, /*useCache=*/true, /*lazy=*/true)) {
    const bool is_text = row.Key.empty() || row.Key[0] != 0;
    if (!is_text && (row.Key.size() < kVectorKeyZeros || row.Key[1] != 0)) {
      throw std::runtime_error("Unknown protocol in TextDeferredIndexer.Indexer()");
    }
    if (!batch.keys.empty() && is_text != batch.is_text) break;

    DocumentsByTable documents;
    Kolvi::Decode_DICT_PROTO_STRING_UINTHASHSET(ViewOf(row.GetFullValue(/*useCache=*/true)), documents);
    table_names += documents.size();
    // A document queued several times ends up in the set once.
    for (auto& [table, ids] : documents) batch.documents[table].merge(ids);
    batch.keys.push_back(row.Key);
    batch.is_text = is_text;
    if (is_text ? batch.keys.size() == kTextEntriesPerBatch : table_names > kTableNamesPerVectorBatch) break;
  }
  // Within the lock, so that an entry queued after this look starts a pass of its own.
  running_ = !batch.keys.empty();
  return batch;
}

void TextDeferredIndexer::Handle(Batch& batch) {
  if (!batch.documents.empty()) {
    std::vector<std::string> tables;
    for (const auto& [table, ids] : batch.documents) tables.push_back(table);
    Transaction tran = engine_.GetTransaction();
    tran.SynchronizeTables(tables);
    // A table that was deleted or emptied meanwhile must stay so.
    std::erase_if(batch.documents, [&](const auto& entry) {
      // A vector batch loses its tables here, so DoIndexing gets an empty map and changes nothing.
      return !batch.is_text || tran.SelectTable(entry.first, text_index::kWordListsRow, 0).Count() == 0;
    });
    DoIndexing(tran, batch.documents);
    tran.Commit();
  }
  // The keys go after the commit. If the process stops in between, the entries are handled again,
  // and documents whose pending lists are gone are left alone.
  const std::lock_guard lock(mutex_);
  ChangeInternalTable(*queue_, engine_.fuse, [&] {
    for (const Bytes& key : batch.keys) queue_->Remove(key);
  });
}

}  // namespace quorvex
