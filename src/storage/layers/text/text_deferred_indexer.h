#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "storage/engine/engine_core.h"
#include "storage/layers/text/indexing_pass.h"

namespace quorvex {

// The background text indexer: a durable queue of documents, drained on one thread in transactions of its
// own. A pass that fails leaves its entries queued for the next one. Any thread may call.
class TextDeferredIndexer final : public IBackgroundWorker {
 public:
  static constexpr std::string_view kTableFileName = "_QuorvexTextIndexer";

  // Starts a pass when the last run left entries.
  explicit TextDeferredIndexer(EngineCore& engine);
  ~TextDeferredIndexer() override;

  // Each queues one entry, durably; an empty map none.
  void Add(const DocumentsByTable& defferedDocIds);
  // Vectors are always indexed at once, so such an entry only waits its turn for the tables.
  void AddVectors(const DocumentsByTable& defferedDocIds);
  // Does nothing while a pass runs: that one takes the new entries too.
  void StartDefferedIndexing();
  void Dispose() override;

 private:
  struct Batch {
    std::vector<Bytes> keys;
    DocumentsByTable documents;
    bool is_text = false;
  };

  void Enqueue(const DocumentsByTable& documents, std::size_t leading_zeros);
  void Indexer();
  // An empty batch ends the pass.
  Batch NextBatch();
  void Handle(Batch& batch);

  EngineCore& engine_;
  const std::shared_ptr<LTrie> queue_;

  std::mutex mutex_;
  std::int64_t counter_;
  bool running_ = false;
  bool disposed_ = false;
  std::thread thread_;
};

}  // namespace quorvex
