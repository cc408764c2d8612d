#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "storage/layers/vector_records.h"

namespace quorvex {
class LTrie;
}

namespace quorvex::VectorLayer {

// Raises std::runtime_error for records that do not form a tree.
[[noreturn]] void ThrowDamaged(NodeId id);

// The rows of a vector table, for the length of one operation. It keeps what it has read, and writes
// changes only in SaveNodes. References to nodes and vectors stay valid until their node is removed.
class Storage {
 public:
  Storage(std::shared_ptr<LTrie> table, bool useCache);

  // While held, the table's records are of one state.
  std::unique_lock<std::recursive_mutex> HoldOffCommits() const;

  NodeId EntryNodeId() const { return stat_.EntryNodeId; }
  // The length of the table's vectors; none while it has never held one.
  std::optional<std::size_t> Dimension() const;
  // False once the node has been removed, whatever was read before.
  bool HasVectorRecord(NodeId id) const;

  Node* FindNode(NodeId id);
  Node* GetNodeByExternalId(ByteSpan externalId);
  // For ids that the tree lists: a missing record means damage.
  Node& GetNodeById(NodeId id);
  const Vector& VectorOf(NodeId id);

  // A new centroid with the next id, marked as changed.
  Node& CreateNode();
  void SetEntryNode(const Node& node);
  void SetVector(Node& node, Vector vector);
  // Makes `child` the last child of `parent`.
  void Attach(Node& parent, Node& child);
  void MarkChanged(const Node& node);
  // In the order of their first change.
  const std::vector<NodeId>& ChangedNodes() const { return changed_order_; }

  // Deletes a vector node's records at once, and takes it out of its parent.
  void RemoveNode(ByteSpan externalId);
  void SaveNodes();

 private:
  NullableBytes Read(ByteSpan key) const;
  void Save(Node& node);

  const std::shared_ptr<LTrie> table_;
  const bool use_cache_;
  VectorStat stat_;
  bool stat_changed_ = false;
  std::unordered_map<NodeId, Node> nodes_;
  std::unordered_map<NodeId, Vector> vectors_;
  std::unordered_set<NodeId> changed_;
  std::vector<NodeId> changed_order_;
  std::unordered_set<NodeId> changed_vectors_;
};

}  // namespace quorvex::VectorLayer
