/*
 * Connects the conversation to the memory store. Each operation that needs a vector first awaits
 * its embedding in a routine; writes then go to a job, while a search reads the store within the
 * routine itself. Database failures are logged and go no further, and if the store did not open,
 * inserting, searching and clearing do nothing.
 */
#include "companion/memory/vector_db_manager.h"

#include "companion/memory/memory_store.h"
#include "platform/core.h"
#include "platform/device/files.h"
#include "storage/quorvex.h"

namespace companion {
namespace {

using namespace platform;

// The zero padding gives every field a fixed width, without which 9 o'clock would sort after 10.
std::string Now() {
  const DateTime now = Time::Calendar();
  return fmt::format("{:04}{:02}{:02}_{:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute,
                     now.second);
}

// Logs a failure of the database, and gives whether there was none.
bool Attempt(std::string_view what, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception&) {
    // With every cause, as the engine wraps the one that tells what went wrong.
    LogError("The memory could not be {}: {}", what, quorvex::DescribeError(std::current_exception()));
    return false;
  }
}

Job StartWriting(std::shared_ptr<MemoryStore> store, MemoryItem item, Embedding embedding) {
  // The job captures copies, so the store and the item outlive the routine that started it, even
  // if that is stopped.
  return Job::Start([=] { Attempt("written", [&] { store->Add(item, embedding); }); });
}

Job StartRewriting(std::shared_ptr<MemoryStore> store, MemoryStore::Unembedded memory, Embedding embedding) {
  return Job::Start([=] { Attempt("written", [&] { store->AddVector(memory, embedding); }); });
}

}  // namespace

void VectorDBManager::OnCreate() {
  if (!KeepFirstInstance()) return;
  if (Attempt("opened", [this] { store_ = std::make_shared<MemoryStore>(DataPath("DBVector")); })) {
    LogInfo("Init Success");
    if (!store_->MissingVectors().empty()) embed_again_ = Run(EmbedAgain());
  }
}

void VectorDBManager::Insert(std::string role, std::string text) {
  // A line that comes while another is being inserted is dropped, not queued.
  if (store_ && !IsInserting()) insert_ = Run(InsertVectors(std::move(role), std::move(text)));
}

Routine VectorDBManager::InsertVectors(std::string role, std::string content) {
  Embedding embedding = co_await GetEmbedding(EmbeddingUrl, content);
  // Without an embedding the text is not stored either, as the store adds the two together.
  if (embedding.empty()) co_return;
  write_ = StartWriting(store_, {std::move(role), std::move(content), Now()}, std::move(embedding));
  co_await write_.Done();
}

Routine VectorDBManager::EmbedAgain() {
  // From one reply to the next request too.
  const OutstandingWork outstanding;
  // The loop walks a list inside the store, so this pointer has to keep the store alive across the
  // waits.
  const std::shared_ptr<MemoryStore> store = store_;
  for (const MemoryStore::Unembedded& memory : store->MissingVectors()) {
    Embedding embedding = co_await GetEmbedding(EmbeddingUrl, memory.content);
    // The rest wait for the next start.
    if (embedding.empty()) co_return;
    rewrite_ = StartRewriting(store, memory, std::move(embedding));
    co_await rewrite_.Done();
  }
  LogInfo("Every memory has its vector again");
}

Routine VectorDBManager::SearchVectors(std::string text, int count, SearchCallback callback) {
  if (!store_ || !search_.expired()) co_return;
  // The routine holds the only owner of this token, so search_ expires on every way out, early
  // returns included. Until then a second search returns at once, without calling its callback.
  const auto searching = std::make_shared<bool>();
  search_ = searching;
  const std::shared_ptr<MemoryStore> store = store_;
  const Embedding embedding = co_await GetEmbedding(EmbeddingUrl, std::move(text));
  if (embedding.empty()) co_return;
  std::vector<MemoryItem> found;
  const bool searched = Attempt("searched", [&] { found = store->FindSimilar(embedding, count); });
  // The callback may get an empty list when nothing is near, but after a failure it is not called
  // at all.
  if (searched && callback) callback(std::move(found));
}

void VectorDBManager::ClearAllMemory() {
  if (!store_) return;
  // The routines are stopped before the joins, since one still waiting for its embedding would
  // otherwise start a new write after the clearing.
  Stop(insert_);
  Stop(embed_again_);
  // A worker that has not yet reserved the tables would otherwise write after the clearing.
  write_.Join();
  rewrite_.Join();
  Attempt("cleared", [this] { store_->Clear(); });
}

}  // namespace companion
