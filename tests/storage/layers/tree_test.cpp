/*
 * Checks the tree of named nodes kept in a table: its rows, edits, refusals and walks. Adding a
 * node gives it an id and ties it to its parent, and later calls find it by ids, by the start of
 * its name, or by walking down from the root. The fixture's nodes work through one transaction, t.
 */
#include "storage/engine/engine_bed.h"

namespace quorvex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Names(const Sequence<DataAsTree>& nodes) {
  std::vector<std::string> names;
  for (const DataAsTree& node : nodes) names.push_back(node.NodeName);
  return names;
}

class NodeTree : public EngineTest {
 protected:
  DataAsTree WithIds(std::string name, std::int64_t parent, std::int64_t id) {
    DataAsTree node(std::move(name));
    node.ParentNodeId = parent;
    node.NodeId = id;
    return node;
  }

  // Must stay above root, which is built from it.
  Transaction t = Begin();
  DataAsTree root{"tree", t};
};

TEST_F(NodeTree, LiesInTheDocumentedRows) {
  const DataAsTree parent = root.AddNode(DataAsTree("Ab"));
  parent.AddNode(DataAsTree("aB"));
  // An entry is the parent's id and the node's id, each with the sign bit flipped to sort in
  // order: here node 1 under 0.
  const Bytes first = Hex("8000000000000000 8000000000000001");
  const Bytes both = Hex("8000000000000000 8000000000000001 8000000000000001 8000000000000002");
  EXPECT_EQ((t.Select<Bytes, Bytes>("tree", {1}).Value()), Hex("8000000000000002"));
  EXPECT_EQ((t.SelectDictionary<Bytes, Bytes, Bytes>("tree", {2}, 0).at(first)),
            Hex("01 00000000000000000000000000000000 02 4162"));
  EXPECT_THAT((t.SelectDictionary<Bytes, std::string, Bytes>("tree", {3}, 0)),
              ElementsAre(testing::Pair("ab", both)));
}

TEST_F(NodeTree, KeepsNodesNamesAndContentThroughEdits) {
  EXPECT_THAT(Names(root.GetChildren()), IsEmpty());
  DataAsTree animals = root.AddNode(DataAsTree("Animals", Text("all of them")));
  std::vector kinds = {DataAsTree("Ant"), DataAsTree("Bee")};
  animals.AddNodes(kinds);
  // Works because AddNodes has written the new ids back into kinds.
  kinds[0].AddNode(DataAsTree("Queen"));
  root.AddNode(DataAsTree("Plants"));
  t.Commit();
  EXPECT_THAT(Names(root.ReadOutAllChildrenNodesFromCurrentRecursively()),
              ElementsAre("Animals", "Ant", "Queen", "Bee", "Plants"));
  EXPECT_THAT(Names(root.GetNodesByName("an")), ElementsAre("Animals", "Ant"));
  // The stored names are folded but the search text isn't, so a capital finds nothing.
  EXPECT_THAT(Names(root.GetNodesByName("An")), IsEmpty());

  animals = root.GetNodeByParentIdAndNodeId(0, 1).value();
  EXPECT_EQ(animals.GetContent(), Text("all of them"));
  animals.NodeName = "Beasts";
  // A node that already has ids is rewritten, not added: its old name leaves the index, and its
  // content is gone afterwards.
  root.AddNode(animals);
  t.Commit();
  root.RemoveNode(kinds[0]);
  t.Commit();

  Restart();
  t = Begin();
  EXPECT_EQ(root.GetNodeByParentIdAndNodeId(0, 1)->GetContent(), std::nullopt);
  EXPECT_THAT(Names(root.GetNodesByName("an")), IsEmpty());
  EXPECT_THAT(Names(root.GetNodesByName("be")), ElementsAre("Beasts", "Bee"));
  EXPECT_THAT(Names(animals.GetChildren()), ElementsAre("Bee"));
  // Removing "Ant" leaves the rows of its children in place.
  EXPECT_THAT(Names(kinds[0].GetChildren()), ElementsAre("Queen"));
}

TEST_F(NodeTree, RefusedNodeChangesNothingAndIdsAreNotReused) {
  std::vector nodes = {DataAsTree("one"), WithIds("bad", 0, 7)};
  EXPECT_EQ(MessageOf([&] { root.AddNodes(nodes); }),
            "Supplied node.NodeId or node.ParentNodeId don't exist");
  // "one" was stored before "bad" was refused and keeps id 1, so the next is 2.
  EXPECT_EQ(root.AddNode(DataAsTree("two")).NodeId, 2);

  // 255 is the longest name accepted. The refused rename leaves "one" findable.
  nodes[0].NodeName = std::string(256, 'x');
  EXPECT_EQ(MessageOf([&] { root.AddNode(nodes[0]); }), "Node name can't be more then 256");
  EXPECT_THAT(Names(root.GetNodesByName("o")), ElementsAre("one"));
  EXPECT_EQ(MessageOf([&] { root.AddNode(WithIds("self", 1, 1)); }),
            "node.NodeId can't be equal to node.ParentNodeId");
  EXPECT_EQ(MessageOf([&] { DataAsTree("loose").GetContent(); }), "RootNode or Transaction is null");
}

TEST_F(NodeTree, WalkEndsWhereIdsRunInACircle) {
  root.AddNode(DataAsTree("one")).AddNode(DataAsTree("two"));
  // Node 1 now also lies under its own child 2. The walk lists it again but doesn't descend a
  // second time.
  root.AddNode(WithIds("one again", 2, 1));
  EXPECT_THAT(Names(root.ReadOutAllChildrenNodesFromCurrentRecursively()),
              ElementsAre("one", "two", "one again"));
}

}  // namespace
}  // namespace quorvex::test
