/*
 * Maps tree nodes, their vectors and external ids to rows of one table, and holds what one
 * operation has loaded or changed. Lookups of nodes and vectors try the maps first and the table
 * second; an external id leads to a node id, and that to the node. Changes are made on the cached
 * nodes and noted through MarkChanged, until SaveNodes writes them out. RemoveNode is the
 * exception and works on the table directly. Insertions into the maps do not move their elements,
 * so references handed out earlier survive them.
 */
#include "storage/layers/vector_storage.h"

#include <utility>

#include "storage/encoding/byte_toolkit.h"
#include "storage/encoding/compression.h"
#include "storage/encoding/index_key.h"
#include "storage/trie/ltrie.h"

namespace quorvex::VectorLayer {
namespace {

using BytesProcessing::ToIndex;

// The first byte of each kind of key.
constexpr int kStatRecord = 1;
constexpr int kNodeRecord = 3;
constexpr int kExternalIdRecord = 5;
constexpr int kVectorRecord = 7;

NullableBytes Inflate(const NullableBytes& record) {
  return record ? Compression::GZip_Decompress(*record) : std::nullopt;
}

}  // namespace

void ThrowDamaged(NodeId id) {
  throw std::runtime_error("The vector table is damaged at node " + std::to_string(id));
}

// `stat_` is read through `table_` and `use_cache_`, so it must stay declared after them. In a
// table without the record, the defaults give no entry node and a last id of -1.
Storage::Storage(std::shared_ptr<LTrie> table, bool useCache)
    : table_(std::move(table)),
      use_cache_(useCache),
      stat_(VectorStat::KolviDecode(Read(ToIndex(kStatRecord))).value_or(VectorStat{})) {}

std::unique_lock<std::recursive_mutex> Storage::HoldOffCommits() const {
  return std::unique_lock(table_->Storage().Mutex());
}

NullableBytes Storage::Read(ByteSpan key) const { return table_->GetValue(key, use_cache_); }

std::optional<std::size_t> Storage::Dimension() const {
  const KeyRange vectors{.kind = KeyRange::Kind::kStartsWith, .start = ToIndex(kVectorRecord)};
  const auto guard = HoldOffCommits();
  LTrieRow first;
  // One row is enough, since inserts hold a table's vectors to one length: 24 bytes of components
  // mean 3 doubles.
  if (!table_->Iterate(vectors, use_cache_, /*lazy=*/true).Next(first)) return std::nullopt;
  return Inflate(first.GetFullValue(use_cache_)).value_or(Bytes{}).size() / sizeof(double);
}

bool Storage::HasVectorRecord(NodeId id) const {
  return table_->GetKey(ToIndex(kVectorRecord, id), use_cache_, /*lazy=*/true).Exists();
}

Node* Storage::FindNode(NodeId id) {
  if (const auto known = nodes_.find(id); known != nodes_.end()) return &known->second;
  std::optional<Node> node = Node::KolviDecode(Inflate(Read(ToIndex(kNodeRecord, id))));
  if (!node) return nullptr;
  if (node->Id != id) ThrowDamaged(id);
  return &nodes_.emplace(id, std::move(*node)).first->second;
}

Node* Storage::GetNodeByExternalId(ByteSpan externalId) {
  const NullableBytes id = Read(ToIndex(kExternalIdRecord, externalId));
  return id ? FindNode(DecodeOrdered<NodeId>(*id)) : nullptr;
}

Node& Storage::GetNodeById(NodeId id) {
  Node* node = FindNode(id);
  if (!node) ThrowDamaged(id);
  return *node;
}

const Vector& Storage::VectorOf(NodeId id) {
  if (const auto known = vectors_.find(id); known != vectors_.end()) return known->second;
  const NullableBytes components = Inflate(Read(ToIndex(kVectorRecord, id)));
  if (!components) ThrowDamaged(id);
  return vectors_.emplace(id, BytesProcessing::ByteArrayToDoubleArray(*components)).first->second;
}

Node& Storage::CreateNode() {
  // Checked before the increment, which would overflow. The first node of a table gets id 0, as -1
  // + 1.
  if (stat_.Id == INT64_MAX) ThrowDamaged(stat_.Id);
  stat_changed_ = true;
  Node& node = nodes_[++stat_.Id];
  node.Id = stat_.Id;
  MarkChanged(node);
  return node;
}

void Storage::SetEntryNode(const Node& node) {
  stat_.EntryNodeId = node.Id;
  stat_changed_ = true;
}

void Storage::SetVector(Node& node, Vector vector) {
  vectors_[node.Id] = std::move(vector);
  changed_vectors_.insert(node.Id);
  MarkChanged(node);
}

void Storage::Attach(Node& parent, Node& child) {
  // The child is not taken out of a former parent's list; Split empties that list beforehand.
  child.ParentNodeId = parent.Id;
  parent.ChildNodes.push_back(child.Id);
  MarkChanged(parent);
  MarkChanged(child);
}

void Storage::MarkChanged(const Node& node) {
  if (changed_.insert(node.Id).second) changed_order_.push_back(node.Id);
}

void Storage::RemoveNode(ByteSpan externalId) {
  const Node* node = GetNodeByExternalId(externalId);
  if (!node) return;
  // Copied because `node` points into `nodes_` and is gone after the erase below.
  const NodeId id = node->Id;
  if (node->NodeType != Node::eType::Vector) ThrowDamaged(id);
  if (node->ParentNodeId != kNoNode) {
    Node& parent = GetNodeById(node->ParentNodeId);
    std::erase(parent.ChildNodes, id);
    // Saved at once, because RemoveByExternalId does not call SaveNodes afterwards.
    Save(parent);
  }
  table_->Remove(ToIndex(kNodeRecord, id));
  table_->Remove(ToIndex(kExternalIdRecord, externalId));
  table_->Remove(ToIndex(kVectorRecord, id));
  nodes_.erase(id);
  vectors_.erase(id);
}

void Storage::SaveNodes() {
  if (std::exchange(stat_changed_, false)) table_->Add(ToIndex(kStatRecord), stat_.KolviEncoder().Encode());
  // If two new nodes carry the same external id, the one with the higher id is saved last, and the
  // external id then leads to it.
  std::ranges::sort(changed_order_);
  for (const NodeId id : changed_order_) Save(nodes_.at(id));
  changed_order_.clear();
  changed_.clear();
}

// Doubles hardly shrink and nodes are tiny, while a search inflates hundreds of them: so the gzip streams
// are stored ones.
void Storage::Save(Node& node) {
  // Only at the first save: later ones would point a repeated id back at its older vector.
  if (node.ExternalId && !node.VectorStored) {
    table_->Add(ToIndex(kExternalIdRecord, *node.ExternalId), EncodeOrdered(node.Id));
  }
  // This comes after the external id check, because it sets `VectorStored`, and before the node
  // record is written, because that record carries the flag.
  if (changed_vectors_.erase(node.Id) > 0) {
    const Bytes components = BytesProcessing::DoubleArrayToByteArray(vectors_.at(node.Id));
    table_->Add(ToIndex(kVectorRecord, node.Id), Compression::GZip_Store(components));
    node.VectorStored = true;
  }
  table_->Add(ToIndex(kNodeRecord, node.Id), Compression::GZip_Store(*node.KolviEncoder().Encode()));
}

}  // namespace quorvex::VectorLayer
