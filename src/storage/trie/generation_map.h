#pragma once

#include <vector>

#include "storage/trie/kid_line.h"
#include "storage/trie/ltrie.h"
#include "storage/trie/write_cache.h"

namespace quorvex {

// A node on the writer's current key path.
struct LTrieGenerationNode {
  Link Pointer = kNoLink;  // None until the node is first written.
  std::uint8_t Value = 0;  // The key byte that leads here from the parent.
  LTrieKidsInNode KidsInNode;
  bool ToWrite = false;
  bool ToChangeParentNode = false;  // It has moved, and the parent still links its old place.
  std::size_t QuantityReservationSlots = 0;
  std::size_t size_on_file = 0;

  void ReadSelf(LTrieWriteCache& cache);
  // In place while the kids fit the slots that the node has; otherwise at the end, with a new reserve.
  void WriteSelf(IStorage& storage, bool overwrite_is_allowed, Bytes& line);
};

// The writer's side of a trie: its root, and the nodes of the last key's path by depth. They are written
// only when a later key leaves that path, so keys in order write each node once.
class LTrieGenerationMap {
 public:
  explicit LTrieGenerationMap(LTrieWriteCache& cache) : cache_(cache) {}

  // Forgets every node that is not saved, and goes on from `root`.
  void Reset(const LTrieRootNode& root);
  // The link is up to date only while IsSaved().
  const LTrieRootNode& root() const { return root_; }
  bool IsSaved() const { return saved_; }
  // Can be run again after a failure.
  void Save();

  AddResult AddKey(ByteSpan key, NullableByteSpan value, bool dontUpdateIfExists);
  AddResult AddKeyPartially(ByteSpan key, ByteSpan value, std::uint32_t startIndex);
  RemoveResult RemoveKey(ByteSpan key, bool retrieveDeletedValue);
  void RemoveAll();

  bool OverWriteIsAllowed = true;

 private:
  // Where the record of a key is linked, or would be.
  struct Place {
    LTrieGenerationNode& node;
    std::size_t depth;
    Link record;  // None when the key does not exist.
  };

  // The node reached by the first `depth` bytes of `key`, whose parent must be on the path already.
  LTrieGenerationNode& Enter(ByteSpan key, std::size_t depth);
  // With `make_room`, a record of another key in the way is pushed down until the two keys part.
  Place Locate(ByteSpan key, bool make_room);
  AddResult Occupy(const Place& place, ByteSpan key, const WrittenRecord& record);
  void SaveFrom(std::size_t depth);

  LTrieWriteCache& cache_;
  LTrieRootNode root_;
  std::vector<LTrieGenerationNode> nodes_;  // Those past `size_` are kept for their buffers.
  std::size_t size_ = 0;
  bool saved_ = true;
  Bytes line_;
  Bytes displaced_key_;
};

}  // namespace quorvex
