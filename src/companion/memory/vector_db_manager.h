#pragma once

#include <functional>
#include <memory>

#include "companion/memory/memory_item.h"
#include "platform/scene/persistent.h"
#include "platform/scene/worker.h"

namespace companion {

class MemoryStore;

// The pet's long-term memory. The first one made lives for the rest of the run. If the database cannot be
// opened, that is logged and every call does nothing. Memories whose vectors were lost with a damaged file
// are embedded again in the background, one at a time.
class VectorDBManager : public platform::Persistent<VectorDBManager> {
 public:
  using SearchCallback = std::function<void(std::vector<MemoryItem>)>;

  std::string EmbeddingUrl;

  // Remembers a line, in its own time. Dropped while another insert is running.
  void Insert(std::string role, std::string text);
  bool IsInserting() const { return IsRunning(insert_); }
  // For the caller to run or await. There is no callback if it fails, or if another search is running.
  platform::Routine SearchVectors(std::string text, int count, SearchCallback callback);
  // Also forgets a line that is still on its way in.
  void ClearAllMemory();

  void OnCreate() override;
  void OnDestroy() override {
    write_.Join();
    rewrite_.Join();
  }

 private:
  platform::Routine InsertVectors(std::string role, std::string content);
  platform::Routine EmbedAgain();

  std::shared_ptr<MemoryStore> store_;
  platform::RoutineId insert_{};
  platform::Job write_;
  platform::RoutineId embed_again_{};
  platform::Job rewrite_;
  // Alive for as long as a search's routine is, however that ends.
  std::weak_ptr<void> search_;
};

}  // namespace companion
