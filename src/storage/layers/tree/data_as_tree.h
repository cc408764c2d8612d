#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "storage/encoding/bytes.h"
#include "storage/encoding/sequence.h"

namespace quorvex {

class Transaction;

// A tree of named nodes in one table. An object is the tree's root, a node of it, or a node yet to be added.
// The root and its nodes work through one transaction, which must stay where it is while they are used.
// Bad names and ids raise std::invalid_argument; using a node that is in no tree, std::logic_error.
class DataAsTree {
 public:
  // The root. With `maximalInsertSpeed` changes are appended instead of written in place.
  DataAsTree(std::string QuorvexTableName, Transaction& tran, bool maximalInsertSpeed = false);
  // A node to add. The name has 1 to 255 bytes.
  explicit DataAsTree(std::string name, NullableBytes content = std::nullopt);
  DataAsTree() = default;

  // Stores a node without an id as a new child of this one, and fills in its ids. A node with an id is
  // stored under its own ids. Either way the content becomes `NodeContent`, so none clears it.
  DataAsTree& AddNode(DataAsTree& node) const;
  DataAsTree AddNode(DataAsTree&& node) const { return std::move(AddNode(node)); }
  // After a failure, the nodes before the failing one stay added.
  void AddNodes(std::span<DataAsTree> nodes) const;
  // Its children stay, under the removed id.
  void RemoveNode(std::int64_t parentNodeId, std::int64_t nodeId) const;
  void RemoveNode(const DataAsTree& node) const { RemoveNode(node.ParentNodeId, node.NodeId); }

  std::optional<DataAsTree> GetNodeByParentIdAndNodeId(std::int64_t parentNodeId, std::int64_t nodeId) const;
  // By ascending id.
  Sequence<DataAsTree> GetChildren() const { return GetFirstLevelChildrenNodesByParentId(NodeId); }
  Sequence<DataAsTree> GetFirstLevelChildrenNodesByParentId(std::int64_t parentId) const;
  // Names are indexed in lower case, and the prefix is taken as it is.
  Sequence<DataAsTree> GetNodesByName(std::string nameStartsWithPart) const;
  // Depth first, each node before its children. The children of an id are given only once.
  Sequence<DataAsTree> ReadOutAllChildrenNodesFromCurrentRecursively() const;
  NullableBytes GetContent() const;

  // Makes `node` work in this object's tree.
  void CopyInternals(DataAsTree& node) const { node.store_ = store_; }

  std::string NodeName;
  std::int64_t NodeId = 0;  // 0 for the root, and for a node that is not stored yet.
  std::int64_t ParentNodeId = 0;
  NullableBytes NodeContent;  // Only written; read it back with GetContent.
  NullableBytes ContentRef;

 private:
  class Store;

  static const Store& Require(const std::shared_ptr<const Store>& store);

  std::shared_ptr<const Store> store_;
};

}  // namespace quorvex
