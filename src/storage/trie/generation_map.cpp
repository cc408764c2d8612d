/*
 * Changes a trie by walking from its top node down to where a key's record belongs, keeping the
 * nodes of that walk in memory. Adding and removing a key start with Locate, which goes down
 * through Enter one depth at a time; Enter reuses the nodes shared with the previous key and saves
 * the ones being left. A saved node that has moved is linked anew in its parent, or in the root if
 * it is the top one, so the root's link is complete only after Save.
 */
#include "storage/trie/generation_map.h"

#include <bit>
#include <utility>

#include "storage/encoding/exception.h"

namespace quorvex {
namespace {

// Makes the node at `depth` link `record` for `key`; no record unlinks the key.
void LinkRecord(LTrieGenerationNode& node, std::size_t depth, ByteSpan key, Link record) {
  node.ToWrite = true;
  if (depth == key.size()) {
    node.KidsInNode.SetKidValue(record);
  } else if (record == kNoLink) {
    node.KidsInNode.RemoveKid(key[depth]);
  } else {
    node.KidsInNode.AddKid({record, key[depth], false});
  }
}

}  // namespace

void LTrieGenerationNode::ReadSelf(LTrieWriteCache& cache) {
  const KidLine line = cache.GenerationNodeRead(false, Pointer);
  if (line.size() == 0) {
    KidsInNode.RemoveAllKids();
  } else {
    KidsInNode.ParseKids(line);
  }
  ToWrite = ToChangeParentNode = false;
  QuantityReservationSlots = line.slot_count();
  size_on_file = KidLine::kLengthWidth + line.size();
}

void LTrieGenerationNode::WriteSelf(IStorage& storage, bool overwrite_is_allowed, Bytes& line) {
  if (ToWrite && KidsInNode.AllowSave()) {
    std::size_t reserve = QuantityReservationSlots;
    // Slots grow to a power of two: 5 kids get 8, so the sixth to the eighth go in place and the
    // ninth moves the node to a line of 16. A node without slots moves as well, as bit_ceil gives
    // at least 1.
    if (overwrite_is_allowed) reserve = std::max(reserve, std::bit_ceil(KidsInNode.Count()));
    KidsInNode.GetKidsForSave(reserve, line);
    if (overwrite_is_allowed && reserve == QuantityReservationSlots && line.size() <= size_on_file) {
      storage.Table_WriteByOffset(Pointer, line);
    } else {
      Pointer = storage.Table_WriteToTheEnd(line);
      ToChangeParentNode = true;
    }
    QuantityReservationSlots = reserve;
    size_on_file = line.size();
  }
  ToWrite = false;
}

void LTrieGenerationMap::Reset(const LTrieRootNode& root) {
  root_ = root;
  size_ = 0;
  saved_ = true;
}

void LTrieGenerationMap::Save() {
  if (saved_) return;
  SaveFrom(0);
  saved_ = true;
}

// Deepest first, so that a parent is written after it has learnt where its child went.
void LTrieGenerationMap::SaveFrom(std::size_t depth) {
  for (std::size_t at = size_; at-- > depth;) {
    LTrieGenerationNode& node = nodes_[at];
    node.WriteSelf(cache_.storage(), OverWriteIsAllowed, line_);
    if (!std::exchange(node.ToChangeParentNode, false)) continue;
    if (at == 0) {
      root_.LinkToZeroNode = node.Pointer;
    } else {
      nodes_[at - 1].KidsInNode.AddKid({node.Pointer, node.Value, true});
      // If the loop stops before this parent, it stays marked on the path and is written by a
      // later save.
      nodes_[at - 1].ToWrite = true;
    }
  }
}

LTrieGenerationNode& LTrieGenerationMap::Enter(ByteSpan key, std::size_t depth) {
  const std::uint8_t byte = depth == 0 ? 0 : key[depth - 1];
  if (depth < size_) {
    // The nodes above already match the key, as depths are entered in order, so an equal byte
    // means the same node.
    if (nodes_[depth].Value == byte) return nodes_[depth];
    SaveFrom(depth);
    size_ = depth;
  }
  // Growing may move the nodes, so a reference from an earlier call must not be used after this.
  if (depth == nodes_.size()) nodes_.emplace_back();
  LTrieGenerationNode& node = nodes_[depth];
  node.Value = byte;
  node.Pointer = depth == 0 ? root_.LinkToZeroNode : nodes_[depth - 1].KidsInNode.GetKid(byte)->Ptr;
  node.ReadSelf(cache_);
  // Counted last, so that a node whose reading failed is not on the path.
  ++size_;
  return node;
}

LTrieGenerationMap::Place LTrieGenerationMap::Locate(ByteSpan key, bool make_room) {
  if (key.size() > LTrie::kMaxKeyLength) throw QuorvexException::Throw(eQuorvexExceptions::KEY_IS_TOO_LONG);
  // Even a search that finds nothing may have Enter write old nodes and so change links further
  // up.
  saved_ = false;
  Link displaced = kNoLink;
  for (std::size_t depth = 0;; ++depth) {
    LTrieGenerationNode& node = Enter(key, depth);
    node.ToWrite |= make_room;
    // Adding "abd" where 'a' links the record of "abc": depth 0 turns 'a' into a node, depth 1
    // does the same with 'b', and at depth 2 the old record is linked under 'c' while 'd' is free
    // for the new one.
    if (displaced != kNoLink) LinkRecord(node, depth, displaced_key_, displaced);
    if (depth == key.size()) return {node, depth, node.KidsInNode.GetKidValue()};
    const LTrieKid* kid = node.KidsInNode.GetKid(key[depth]);
    if (!kid) return {node, depth, kNoLink};
    if (kid->LinkToNode) continue;

    if (displaced == kNoLink) {
      const std::optional<RecordView> record = cache_.ReadRecord(false, kid->Ptr, false);
      if (record && KeysEqual(record->key, key)) return {node, depth, kid->Ptr};
      // A record that cannot be read is as good as absent, and gives up its slot.
      if (!record || !make_room) return {node, depth, kNoLink};
      if (!StartsWith(record->key, key.first(depth + 1))) cache_.FailDamaged("record", kid->Ptr);
      displaced_key_.assign(record->key.begin(), record->key.end());
      displaced = kid->Ptr;
    }
    node.KidsInNode.AddKid({kNoLink, key[depth], true});
  }
}

AddResult LTrieGenerationMap::Occupy(const Place& place, ByteSpan key, const WrittenRecord& record) {
  LinkRecord(place.node, place.depth, key, record.link);
  if (place.record == kNoLink) ++root_.RecordsCount;
  return {.link = record.link, .valueStartPtr = record.value_start, .WasUpdated = place.record != kNoLink};
}

AddResult LTrieGenerationMap::AddKey(ByteSpan key, NullableByteSpan value, bool dontUpdateIfExists) {
  const Place place = Locate(key, /*make_room=*/true);
  if (place.record != kNoLink && dontUpdateIfExists) return {.link = place.record, .WasUpdated = true};
  return Occupy(place, key, cache_.WriteKidValue(key, value, OverWriteIsAllowed ? place.record : kNoLink));
}

AddResult LTrieGenerationMap::AddKeyPartially(ByteSpan key, ByteSpan value, std::uint32_t startIndex) {
  const Place place = Locate(key, /*make_room=*/true);
  return Occupy(place, key, cache_.WriteKidValuePartially(key, value, startIndex, place.record));
}

RemoveResult LTrieGenerationMap::RemoveKey(ByteSpan key, bool retrieveDeletedValue) {
  const Place place = Locate(key, /*make_room=*/false);
  if (place.record == kNoLink) return {};
  RemoveResult result = {.WasRemoved = true};
  if (retrieveDeletedValue) {
    // Read before the unlinking; a null or unreadable value leaves `deletedValue` untouched.
    const std::optional<RecordView> record = cache_.ReadRecord(false, place.record, true);
    if (record && !record->is_null) result.deletedValue = CopyBytes(record->value);
  }
  LinkRecord(place.node, place.depth, key, kNoLink);
  --root_.RecordsCount;
  return result;
}

void LTrieGenerationMap::RemoveAll() {
  // Keeping the link lets Enter read the present top node, so that its slots can be reused for the
  // empty one.
  Reset({.LinkToZeroNode = root_.LinkToZeroNode});
  LTrieGenerationNode& top = Enter({}, 0);
  top.KidsInNode.RemoveAllKids();
  top.ToWrite = true;
  saved_ = false;
}

}  // namespace quorvex
