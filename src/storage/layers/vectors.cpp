/*
 * Grows and searches a tree in which centroids lead to leaves, and leaves hold the vector nodes.
 * An insert descends from the entry node to the nearest leaf and attaches the vector there; once
 * the whole batch is in, overfull centroids are split with k-means, which may put a new root on
 * top. Only then does SaveNodes write. A search keeps a stack of node ids and takes the lock anew
 * for each one it visits. Nodes and vectors live in `storage_`, whose references stay good while
 * others are added.
 */
#include "storage/layers/vectors.h"

#include <cmath>
#include <utility>

#include "storage/layers/clustering.h"

namespace quorvex::VectorLayer {
namespace {

constexpr int kLeastDense = 50;
constexpr int kMostDense = 5000;

// The distance to itself is not finite for a NaN or an infinity, nor for a vector so large that it would
// make every later split of its leaf fail.
void RequireUsable(const Vector& vector, std::optional<std::size_t> dimension) {
  if (vector.empty()) throw std::invalid_argument("The vector is empty.");
  if (dimension && vector.size() != *dimension) {
    throw std::invalid_argument("The vector has " + std::to_string(vector.size()) +
                                " components, but those of its table have " + std::to_string(*dimension) +
                                ".");
  }
  VectorMath::Distance_SIMDForUnits(vector, vector);
}

}  // namespace

Vectors::Vectors(std::shared_ptr<LTrie> table, bool useCache, int dense)
    : storage_(std::move(table), useCache), dense_(std::clamp(dense, kLeastDense, kMostDense)) {}

std::vector<Vectors::Measured> Vectors::MeasureChildren(const Node& node, const Vector& vector) {
  std::vector<Measured> children;
  children.reserve(node.ChildNodes.size());
  for (const NodeId id : node.ChildNodes) {
    // Unnormalised vectors can have a dot product above 1, so the sign is dropped: products of 1.5
    // and 0.5 both measure 0.5.
    children.push_back({id, std::abs(VectorMath::Distance_SIMDForUnits(storage_.VectorOf(id), vector))});
  }
  return children;
}

void Vectors::AddVectors(const std::vector<std::pair<Bytes, Vector>>& vectors) {
  std::optional<std::size_t> dimension = storage_.Dimension();
  for (const auto& [external_id, vector] : vectors) {
    RequireUsable(vector, dimension);
    dimension = vector.size();

    Node& leaf = ClosestLeaf(vector);
    Node& node = storage_.CreateNode();
    node.NodeType = Node::eType::Vector;
    node.ExternalId = external_id;
    storage_.SetVector(node, vector);
    storage_.Attach(leaf, node);
  }
  RestructGraph();
  storage_.SaveNodes();
}

Node& Vectors::EntryNodeForInsert() {
  if (storage_.EntryNodeId() != kNoNode) return storage_.GetNodeById(storage_.EntryNodeId());
  Node& entry = storage_.CreateNode();
  entry.HoldsVectors = true;
  storage_.SetEntryNode(entry);
  return entry;
}

Node& Vectors::ClosestLeaf(const Vector& vector) {
  std::set<NodeId> path;
  Node* node = &EntryNodeForInsert();
  while (!node->HoldsVectors) {
    // There is no minimum to take among no children, and a link back to a node already passed
    // would make the descent endless.
    if (node->ChildNodes.empty() || !path.insert(node->Id).second) ThrowDamaged(node->Id);
    node =
        &storage_.GetNodeById(std::ranges::min(MeasureChildren(*node, vector), {}, &Measured::distance).id);
  }
  return *node;
}

// Each pass examines the changed centroids once; a parent that gains children is examined again, so splits
// travel up to the root.
void Vectors::RestructGraph() {
  std::unordered_set<NodeId> examined;
  for (bool examined_any = true; std::exchange(examined_any, false);) {
    // A copy, because Split adds to the list while the candidates are being walked; new siblings
    // get their turn in the next pass.
    std::vector<NodeId> candidates = storage_.ChangedNodes();
    std::erase_if(candidates, [&](NodeId id) {
      return examined.contains(id) || storage_.GetNodeById(id).NodeType != Node::eType::Centroid;
    });
    for (const NodeId id : candidates) {
      Node& centroid = storage_.GetNodeById(id);
      if (centroid.ChildNodes.size() > dense_ && Split(centroid)) examined.erase(centroid.ParentNodeId);
      // This also covers a centroid whose split gave a single group, which the loop would
      // otherwise try again forever.
      examined.insert(id);
      examined_any = true;
    }
  }
}

bool Vectors::Split(Node& centroid) {
  const std::vector<NodeId> children = std::exchange(centroid.ChildNodes, {});
  std::vector<VectorView> points;
  // The views stay valid while VectorOf loads further vectors, as the map does not move its
  // elements.
  for (const NodeId child : children) points.push_back(storage_.VectorOf(child));

  // Seeded from the children, so that the same inserts always grow the same tree.
  const std::size_t k = (children.size() + dense_ - 1) / dense_;
  // The group count above is rounded up: 101 children at a `dense_` of 50 give (101 + 49) / 50 =
  // 3.
  const auto seed = static_cast<std::uint64_t>(children.back());
  auto groups =
      Clustering::KMeansCluster(Clustering::InitializeCentroidsKMeansPlusPlus(points, k, seed), points);
  // An empty group would become a centroid without children, and ClosestLeaf raises on such a node
  // at an inner level.
  std::erase_if(groups, [](const Clustering::Group& group) { return group.members.empty(); });

  Node& parent = ParentOrNewRoot(centroid);
  // The centroid keeps its id and its place under the parent, so the children of the first group
  // need no new ParentNodeId.
  for (const int member : groups.front().members) centroid.ChildNodes.push_back(children[member]);
  storage_.SetVector(centroid, std::move(groups.front().centroid));

  for (Clustering::Group& group : std::span(groups).subspan(1)) {
    Node& sibling = storage_.CreateNode();
    sibling.HoldsVectors = centroid.HoldsVectors;
    storage_.SetVector(sibling, std::move(group.centroid));
    storage_.Attach(parent, sibling);
    for (const int member : group.members) storage_.Attach(sibling, storage_.GetNodeById(children[member]));
  }
  return groups.size() > 1;
}

Node& Vectors::ParentOrNewRoot(Node& centroid) {
  if (centroid.ParentNodeId != kNoNode) return storage_.GetNodeById(centroid.ParentNodeId);
  // With `dense_` at 50, a leaf 0 that holds vectors 1 to 51 gets root 52 above it, and the first
  // sibling becomes node 53. The root needs no vector, since only the children of a node are
  // measured.
  Node& root = storage_.CreateNode();
  storage_.Attach(root, centroid);
  storage_.SetEntryNode(root);
  return root;
}

void Vectors::RemoveByExternalId(const std::vector<Bytes>& externalIDs) {
  for (const Bytes& id : externalIDs) storage_.RemoveNode(id);
}

Generator<Bytes> Vectors::GetSimilar(const Vector& queryVector, int maxReturn,
                                     const std::set<Bytes>& excludingDocuments) {
  RequireUsable(queryVector, storage_.Dimension());
  std::vector<NodeId> pending;  // The next node is last.
  if (storage_.EntryNodeId() != kNoNode) pending.push_back(storage_.EntryNodeId());
  std::set<NodeId> entered;

  while (maxReturn > 0 && !pending.empty()) {
    const NodeId id = pending.back();
    pending.pop_back();
    auto guard = storage_.HoldOffCommits();
    const Node* node = storage_.FindNode(id);
    if (!node) {
      // A vector that was removed after it was measured is simply gone.
      if (entered.empty() || storage_.HasVectorRecord(id)) ThrowDamaged(id);
    } else if (node->NodeType == Node::eType::Centroid) {
      if (!entered.insert(id).second) ThrowDamaged(id);
      // Farthest first and stable, so that of equally near children the later one is visited first.
      std::vector<Measured> children = MeasureChildren(*node, queryVector);
      std::ranges::stable_sort(children, std::greater(), &Measured::distance);
      // Distances of 0.2, 0.9 and 0.5 are pushed as 0.9, 0.5 and 0.2, so the child at 0.2 is
      // popped next.
      for (const Measured& child : children) pending.push_back(child.id);
    } else if (Bytes external_id = node->ExternalId.value_or(Bytes{});
               !excludingDocuments.contains(external_id)) {
      // Released before the yield, or commits would be held off for as long as the caller leaves
      // the walk suspended. Excluded ids do not count towards `maxReturn`.
      guard.unlock();
      --maxReturn;
      co_yield external_id;
    }
  }
}

std::optional<std::pair<NodeId, Vector>> Vectors::GetVectorByExternalId(ByteSpan externalId) {
  const auto guard = storage_.HoldOffCommits();
  const Node* node = storage_.GetNodeByExternalId(externalId);
  if (!node) return std::nullopt;
  return std::pair(node->Id, storage_.VectorOf(node->Id));
}

}  // namespace quorvex::VectorLayer
