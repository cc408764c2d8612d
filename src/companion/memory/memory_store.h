#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
  // A memory whose text is kept but whose vector was lost with a damaged file.
  struct Unembedded {
    int32_t number;
    std::string content;
  };

  // Reads everything once and mends what is damaged, with a log line for each damaged file. Texts outlive
  // damage to any other file; their vectors are then missing, and `Unembedded` lists them. A disk that
  // refuses is no damage: that throws, and nothing is set aside.
  explicit MemoryStore(const std::string& folder);
  ~MemoryStore();

  void Add(const MemoryItem& item, const Embedding& embedding);
  // The memories that had no vector at opening, oldest first.
  const std::vector<Unembedded>& MissingVectors() const { return unembedded_; }
  // Gives the memory its vector, unless it has one already or has been cleared since.
  void AddVector(const Unembedded& memory, const Embedding& embedding);
  // Up to `count` nearest memories, each with the two lines before and after it, in the order found and none
  // twice. It does not wait for an Add that is under way.
  std::vector<MemoryItem> FindSimilar(const Embedding& embedding, int count);
  // Also deletes whatever was set aside as damaged.
  void Clear();

  // A memory's number from its id in the vector table.
  static int From_4_bytes_array_BigEndian(std::span<const uint8_t> bytes);

 private:
  void Open();
  void Mend();
  // These two give the names of the files that they set aside.
  std::set<std::string> SetAsideCutFiles();
  std::optional<std::string> OpenSettingAsideWhatStopsIt();
  std::optional<std::string> WhyTheCatalogueIsWrong();
  void FindTheTextsAgain();
  void LoseTexts(const std::string& why, bool keep_file);
  void LoseVectors(const std::string& why);
  std::string TablePath(const char* table);

  std::string folder_;
  std::unique_ptr<quorvex::QuorvexEngine> DBEngine;
  std::vector<Unembedded> unembedded_;
};

}  // namespace companion
