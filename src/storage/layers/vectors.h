#pragma once

#include <set>

#include "storage/layers/vector_storage.h"

namespace quorvex::VectorLayer {

// The tree of centroids over one table's vectors, for the length of one operation.
class Vectors {
 public:
  Vectors(std::shared_ptr<LTrie> table, bool useCache, int dense);

  // Attaches each vector to the nearest leaf, then splits every centroid that has more than `dense`
  // children. Nothing is written before all of that has succeeded.
  void AddVectors(const std::vector<std::pair<Bytes, Vector>>& vectors);
  void RemoveByExternalId(const std::vector<Bytes>& externalIDs);

  // External ids in the order of a depth-first walk that takes the nearest child first. The arguments must
  // outlive the walk.
  Generator<Bytes> GetSimilar(const Vector& queryVector, int maxReturn,
                              const std::set<Bytes>& excludingDocuments);
  // The node id and the vector; none for an unknown id.
  std::optional<std::pair<NodeId, Vector>> GetVectorByExternalId(ByteSpan externalId);

 private:
  struct Measured {
    NodeId id;
    double distance;
  };

  // In child order.
  std::vector<Measured> MeasureChildren(const Node& node, const Vector& vector);
  Node& EntryNodeForInsert();
  Node& ClosestLeaf(const Vector& vector);
  void RestructGraph();
  // Gives whether the parent has gained children.
  bool Split(Node& centroid);
  Node& ParentOrNewRoot(Node& centroid);

  Storage storage_;
  const std::size_t dense_;
};

}  // namespace quorvex::VectorLayer
