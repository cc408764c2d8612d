#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "companion/memory/embedding.h"
#include "companion/memory/memory_item.h"

namespace quorvex {
class QuorvexEngine;
}

namespace companion {

// The database of memories: their texts in one table and their embeddings in another, under numbers that
// count up from 1. Any thread may call. Every call throws on failure, and then changes nothing.
class MemoryStore {
 public:
  // Reads everything once. A database that proves damaged is set aside, and an empty one takes its place.
  explicit MemoryStore(const std::string& folder);
  ~MemoryStore();

  void Add(const MemoryItem& item, const Embedding& embedding);
  // Up to `count` nearest memories, each with the two lines before and after it, in the order found and none
  // twice. It does not wait for an Add that is under way.
  std::vector<MemoryItem> FindSimilar(const Embedding& embedding, int count);
  // Also deletes a database that was set aside.
  void Clear();

  // A memory's number from its id in the vector table.
  static int From_4_bytes_array_BigEndian(std::span<const uint8_t> bytes);

 private:
  // Gives what is wrong with the files, if anything is. A disk that refuses is no damage, and throws.
  std::optional<std::string> OpenAndFindDamage();
  void Open();

  std::string folder_;
  std::unique_ptr<quorvex::QuorvexEngine> DBEngine;
};

}  // namespace companion
