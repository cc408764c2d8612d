/*
 * Keeps a tree of named nodes in one table: a row with the last id given, a nested table of node
 * records, and a nested table that leads from names to node keys. Writes go through a TreeWriter,
 * which must change records and names together, or searches by name would miss nodes. Reads are
 * sequences that open the tables only when walked. Nodes that are read share the store they came
 * from, so each can be the starting point of further calls. Content is stored apart from the
 * record, which holds only a reference to it.
 */
#include "storage/layers/tree/data_as_tree.h"

#include <limits>

#include "storage/encoding/exception.h"
#include "storage/engine/transaction.h"
#include "storage/layers/letters.h"

namespace quorvex {
namespace {

constexpr std::uint8_t kLastIdRow = 1;
constexpr std::uint8_t kNodesRow = 2;  // Node key to record; the content blocks lie there too.
constexpr std::uint8_t kNamesRow = 3;  // Name in lower case to the keys of its nodes, one after the other.

// A node key is the parent's id, then the node's own.
constexpr std::size_t kIdSize = 8;
// With the parent's id in front, the children of one node lie side by side, sorted by their own
// ids.
constexpr std::size_t kKeySize = 2 * kIdSize;

// A record is: protocol, content reference, length of the name, name.
constexpr std::uint8_t kProtocol = 1;
constexpr std::size_t kContentRefSize = 16;
constexpr std::size_t kNameOffset = 1 + kContentRefSize + 1;
// Counted in bytes, not letters, because the record has a single byte for the length.
constexpr std::size_t kLongestName = 255;

using NodeRow = Row<Bytes, ByteSpan>;

void CheckName(const std::string& name) {
  if (name.empty()) throw std::invalid_argument("Node name can't be empty");
  if (name.size() > kLongestName) throw std::invalid_argument("Node name can't be more then 256");
}

void RequireSound(bool sound) {
  if (!sound) throw QuorvexException("The node tree is damaged!");
}

Bytes KeyOf(std::int64_t parent_id, std::int64_t id) {
  Bytes key(kKeySize);
  // The inner copy returns the place where the parent's id ends, and the node's id is written from
  // there.
  std::ranges::copy(EncodeOrdered(id), std::ranges::copy(EncodeOrdered(parent_id), key.begin()).out);
  return key;
}

std::vector<Bytes> SplitKeys(ByteSpan keys) {
  // Keys have no separators, so a length that is not a multiple of 16 means that the boundaries
  // are lost.
  RequireSound(keys.size() % kKeySize == 0);
  std::vector<Bytes> split;
  for (; !keys.empty(); keys = keys.subspan(kKeySize)) split.push_back(CopyBytes(keys.first(kKeySize)));
  return split;
}

Bytes RecordOf(const DataAsTree& node) {
  // The name "abc" gives 21 bytes: protocol at 0, content reference at 1 to 16, length 3 at 17,
  // name at 18 to 20. Without content the reference stays all zero, which NodeOf reads as none.
  Bytes record(kNameOffset + node.NodeName.size());
  record[0] = kProtocol;
  if (node.ContentRef) std::ranges::copy(*node.ContentRef, record.begin() + 1);
  record[kNameOffset - 1] = node.NodeName.size();
  std::ranges::copy(node.NodeName, record.begin() + kNameOffset);
  return record;
}

// A record of another protocol gives a node with its ids only.
DataAsTree NodeOf(const NodeRow& row) {
  const ByteSpan key = row.Key();
  const ByteSpan record = row.Value();
  RequireSound(key.size() == kKeySize && !record.empty());
  DataAsTree node;
  node.ParentNodeId = DecodeOrdered<std::int64_t>(key);
  node.NodeId = DecodeOrdered<std::int64_t>(key.subspan(kIdSize));
  if (record[0] != kProtocol) return node;

  // The first test must come first, since the second reads the length byte at offset 17.
  RequireSound(record.size() >= kNameOffset && record.size() >= kNameOffset + record[kNameOffset - 1]);
  const ByteSpan content_ref = record.subspan(1, kContentRefSize);
  if (DecodeOrdered<std::uint64_t>(content_ref) != 0) node.ContentRef = CopyBytes(content_ref);
  node.NodeName = AsText(record.subspan(kNameOffset, record[kNameOffset - 1]));
  return node;
}

// The two nested tables, open for one writing operation.
struct TreeWriter {
  NestedTable nodes;
  NestedTable names;

  // Empty if there is no such record. Save relies on this to tell a new key from an existing one.
  std::optional<std::string> IndexedNameOf(const Bytes& key) const {
    const NodeRow row = nodes.Select<Bytes, ByteSpan>(key);
    return row.Exists() ? std::optional(ToLower(NodeOf(row).NodeName)) : std::nullopt;
  }

  // Several nodes may share a name, so the key is added behind those already there. Duplicates are
  // not looked for: call this only for a key that is not yet under the name.
  void Index(const std::string& name, const Bytes& key) {
    Bytes keys = names.Select<std::string, Bytes>(name).Value();
    Append(keys, key);
    names.Insert(name, keys);
  }

  void Unindex(const std::string& name, const Bytes& key) {
    Bytes kept;
    for (const Bytes& other : SplitKeys(names.Select<std::string, Bytes>(name).Value())) {
      if (other != key) Append(kept, other);
    }
    // A name without nodes loses its row, so no empty entries are left for searches to pass.
    if (kept.empty()) {
      names.RemoveKey(name);
    } else {
      names.Insert(name, kept);
    }
  }

  // Whatever can be refused is refused before the first write.
  void Save(DataAsTree& node, std::int64_t parent_if_new, std::int64_t& last_id) {
    CheckName(node.NodeName);
    std::optional<std::string> old_name;
    // Id 0 marks a new node. It goes under the node it is added to, whatever parent it carried
    // before.
    if (node.NodeId == 0) {
      node.ParentNodeId = parent_if_new;
      node.NodeId = ++last_id;
    } else {
      if (node.NodeId == node.ParentNodeId) {
        throw std::invalid_argument("node.NodeId can't be equal to node.ParentNodeId");
      }
      // The record is looked up by parent and id together. Saving a known id under another parent
      // therefore writes a second record and does not move the first.
      old_name = IndexedNameOf(KeyOf(node.ParentNodeId, node.NodeId));
      // A key without a record is accepted only if both ids have been given out already. With a
      // last id of 7, node 5 under 3 passes and node 5 under 9 is refused.
      if (!old_name && std::max(node.NodeId, node.ParentNodeId) > last_id) {
        throw std::invalid_argument("Supplied node.NodeId or node.ParentNodeId don't exist");
      }
    }

    const Bytes key = KeyOf(node.ParentNodeId, node.NodeId);
    const std::string name = ToLower(node.NodeName);
    // Names are compared in lower case, so a change from "Box" to "box" alters the record but
    // leaves the index alone.
    if (old_name && old_name != name) Unindex(*old_name, key);
    // Content must be stored before the record, which takes the new reference. A node saved
    // without `NodeContent` loses its reference. Reading a node does not fill that field, so to
    // rename a node and keep its content, put the result of GetContent there first.
    node.ContentRef = node.NodeContent
                          ? nodes.InsertDataBlock(ViewOf(node.ContentRef), ViewOf(node.NodeContent))
                          : std::nullopt;
    nodes.Insert(key, RecordOf(node));
    // An empty `old_name` counts as different, so a new node is indexed here too.
    if (old_name != name) Index(name, key);
  }
};

}  // namespace

// Nested tables are opened for each operation, so that no handle is ever older than a rollback or than the
// tree itself.
class DataAsTree::Store : public std::enable_shared_from_this<Store> {
 public:
  // The transaction is held by reference and must outlive the store and every node that shares it.
  Store(std::string table, Transaction& tran, bool append_only)
      : table_(std::move(table)), tran_(tran), append_only_(append_only) {}

  NestedTable Read(std::uint8_t row) const {
    NestedTable table = tran_.SelectTable(table_, row, 0);
    table.SetValuesLazyLoadingIsOn(false);
    return table;
  }

  TreeWriter Write() const {
    TreeWriter writer = {tran_.InsertTable(table_, kNodesRow, 0), tran_.InsertTable(table_, kNamesRow, 0)};
    // Set again for each new pair of handles, as they last for one operation only.
    if (append_only_) {
      writer.nodes.Technical_SetTable_OverwriteIsNotAllowed();
      writer.names.Technical_SetTable_OverwriteIsNotAllowed();
    }
    return writer;
  }

  std::int64_t LastId() const { return tran_.Select<std::uint8_t, std::int64_t>(table_, kLastIdRow).Value(); }
  void SetLastId(std::int64_t id) const { tran_.Insert(table_, kLastIdRow, id); }

  DataAsTree Attached(const NodeRow& row) const {
    DataAsTree node = NodeOf(row);
    // Lets the node be used for further calls and keeps the store alive. The store must be owned
    // by a shared_ptr for this, as the DataAsTree constructor sees to.
    node.store_ = shared_from_this();
    return node;
  }

  Generator<DataAsTree> ChildrenOf(std::int64_t id) const {
    using Limits = std::numeric_limits<std::int64_t>;
    const NestedTable nodes = Read(kNodesRow);
    // The smallest and the largest own id, both included, enclose exactly the keys that begin with
    // this parent's id.
    const auto rows = nodes.SelectForwardFromTo<Bytes, ByteSpan>(KeyOf(id, Limits::min()), true,
                                                                 KeyOf(id, Limits::max()), true);
    for (const NodeRow& row : rows) {
      DataAsTree node = Attached(row);
      co_yield node;
    }
  }

  // Walks depth first, each node before its children: if 1 and 2 lie under the start and 3 under
  // 1, the order is 1, 3, 2. The open levels are kept in `path` instead of on the call stack, so a
  // deep tree needs no deep recursion.
  Generator<DataAsTree> DescendantsOf(std::int64_t id) const {
    // Given ids can make a node its own ancestor.
    std::set<std::int64_t> expanded = {id};
    std::vector<Generator<DataAsTree>> path;
    path.push_back(ChildrenOf(id));
    while (!path.empty()) {
      if (!path.back().MoveNext()) {
        path.pop_back();
        continue;
      }
      const std::int64_t child = path.back().Current().NodeId;
      co_yield path.back().Current();
      // A node met again is still yielded but not entered again. If 1 lies under 2 and 2 under 1,
      // a walk from 1 yields 2, then 1, and ends.
      if (expanded.insert(child).second) path.push_back(ChildrenOf(child));
    }
  }

  Generator<DataAsTree> NodesNamed(std::string prefix) const {
    const NestedTable nodes = Read(kNodesRow);
    const NestedTable names = Read(kNamesRow);
    for (const auto& entry : names.SelectForwardStartsWith<std::string, ByteSpan>(prefix)) {
      for (const Bytes& key : SplitKeys(entry.Value())) {
        const NodeRow row = nodes.Select<Bytes, ByteSpan>(key);
        // A name entry may point to a node that is no longer there; it is passed over.
        if (!row.Exists()) continue;
        DataAsTree node = Attached(row);
        co_yield node;
      }
    }
  }

 private:
  const std::string table_;
  Transaction& tran_;
  const bool append_only_;
};

DataAsTree::DataAsTree(std::string QuorvexTableName, Transaction& tran, bool maximalInsertSpeed)
    : store_(std::make_shared<Store>(std::move(QuorvexTableName), tran, maximalInsertSpeed)) {}

DataAsTree::DataAsTree(std::string name, NullableBytes content)
    : NodeName(std::move(name)), NodeContent(std::move(content)) {
  CheckName(NodeName);
}

// A node built from a name and content has no store of its own, so tree operations on it end here
// with an exception.
const DataAsTree::Store& DataAsTree::Require(const std::shared_ptr<const Store>& store) {
  if (!store) throw std::logic_error("RootNode or Transaction is null");
  return *store;
}

DataAsTree& DataAsTree::AddNode(DataAsTree& node) const {
  AddNodes({&node, 1});
  return node;
}

// The whole batch shares one writer and one id counter. The nodes are changed in place: with a
// last id of 7, three new ones receive 8, 9 and 10, and 10 is stored at the end.
void DataAsTree::AddNodes(std::span<DataAsTree> nodes) const {
  const Store& store = Require(store_);
  if (nodes.empty()) throw std::invalid_argument("Nodes are not supplied");
  TreeWriter writer = store.Write();
  const std::int64_t first_id = store.LastId();
  std::int64_t last_id = first_id;
  try {
    for (DataAsTree& node : nodes) {
      // The id of this node becomes the parent of the new ones.
      writer.Save(node, NodeId, last_id);
      CopyInternals(node);
    }
  } catch (...) {
    // The nodes before the failing one may stay, so their ids must not be given again.
    if (last_id != first_id) store.SetLastId(last_id);
    throw;
  }
  store.SetLastId(last_id);
}

// Removes this one record and its name entry. Records of its children stay, since they have keys
// of their own, so to drop a whole branch the caller must remove each node.
void DataAsTree::RemoveNode(std::int64_t parentNodeId, std::int64_t nodeId) const {
  TreeWriter writer = Require(store_).Write();
  const Bytes key = KeyOf(parentNodeId, nodeId);
  // The name has to be read before the record goes, because only the record tells under which name
  // the key is indexed.
  if (const std::optional<std::string> name = writer.IndexedNameOf(key)) writer.Unindex(*name, key);
  writer.nodes.RemoveKey(key);
}

std::optional<DataAsTree> DataAsTree::GetNodeByParentIdAndNodeId(std::int64_t parentNodeId,
                                                                 std::int64_t nodeId) const {
  const Store& store = Require(store_);
  const NodeRow row = store.Read(kNodesRow).Select<Bytes, ByteSpan>(KeyOf(parentNodeId, nodeId));
  return row.Exists() ? std::optional(store.Attached(row)) : std::nullopt;
}

Sequence<DataAsTree> DataAsTree::GetFirstLevelChildrenNodesByParentId(std::int64_t parentId) const {
  // The lambda shares the store, so the sequence may outlive this node. A missing store is
  // reported when the sequence is walked, not at this call.
  return Sequence<DataAsTree>([store = store_, parentId] { return Require(store).ChildrenOf(parentId); });
}

Sequence<DataAsTree> DataAsTree::GetNodesByName(std::string nameStartsWithPart) const {
  return Sequence<DataAsTree>(
      [store = store_, prefix = std::move(nameStartsWithPart)] { return Require(store).NodesNamed(prefix); });
}

Sequence<DataAsTree> DataAsTree::ReadOutAllChildrenNodesFromCurrentRecursively() const {
  // Starts from the id this node has at the time of the call. The node itself is not yielded
  // unless it is its own descendant.
  return Sequence<DataAsTree>([store = store_, id = NodeId] { return Require(store).DescendantsOf(id); });
}

// Content is fetched only here, through the reference this object holds, so walking the tree does
// not load it.
NullableBytes DataAsTree::GetContent() const {
  return Require(store_).Read(kNodesRow).SelectDataBlock(ViewOf(ContentRef));
}

}  // namespace quorvex
