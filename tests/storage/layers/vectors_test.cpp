/*
 * Exercises the vector layer of a table: its raw records, searches checked against an exact scan,
 * node splits, refused input, damaged links, and a reader beside a writer. The fixture shares one
 * open transaction and a generator with a fixed seed. Ids made from small numbers are decoded
 * again by the search helper, so results compare directly with the order of insertion. Reading a
 * record back by its kind and node number lets a test look at the tree itself.
 */
#include <cmath>
#include <numeric>
#include <random>

#include "storage/encoding/compression.h"
#include "storage/engine/engine_bed.h"
#include "storage/layers/vector_records.h"

namespace quorvex::test {
namespace {

using BytesProcessing::ToIndex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using VectorLayer::Node;
using VectorLayer::NodeId;
using VectorLayer::Vector;

Bytes Id(int number) { return BytesProcessing::ToForm(number); }

class VectorTable : public EngineTest {
 protected:
  // Equal normal noise on eight zeros, divided by its length, favours no direction. Given a topic
  // and a small spread, the result is a unit vector close to that topic.
  Vector RandomUnit(const Vector& near = Vector(8), double spread = 1) {
    Vector vector = near;
    for (double& component : vector) component += std::normal_distribution<>(0, spread)(random_);
    const double length = std::sqrt(std::inner_product(vector.begin(), vector.end(), vector.begin(), 0.0));
    for (double& component : vector) component /= length;
    return vector;
  }

  std::vector<int> Search(const Vector& query, int count, std::set<Bytes> excluded = {}) {
    std::vector<int> found;
    for (const Bytes& id : t_.VectorsSearchSimilar("v", query, count, excluded))
      found.push_back(DecodeOrdered<int>(id));
    return found;
  }

  // Kind 3 gives a node's links and kind 7 its vector. Both are stored compressed.
  NullableBytes Inflated(int kind, NodeId id) {
    return Compression::GZip_Decompress(t_.Select<Bytes, Bytes>("v", ToIndex(kind, id)).Value());
  }

  // Checks the links below a node and gives the tree's height there.
  int CheckedHeight(NodeId id, NodeId parent) {
    const Node node = Node::KolviDecode(Inflated(3, id)).value();
    EXPECT_EQ(node.ParentNodeId, parent);
    int height = 0;
    for (const NodeId child : node.ChildNodes) height = std::max(height, 1 + CheckedHeight(child, id));
    // A childless node has height 0, so nodes at height 1 are those whose children are the vectors
    // themselves.
    EXPECT_EQ(node.HoldsVectors, height == 1);
    return height;
  }

  std::mt19937 random_{5};
  Transaction t_ = Begin();
};

TEST_F(VectorTable, RecordsOnFile) {
  EXPECT_THAT(Search({1, 0}, 3), IsEmpty());
  t_.VectorsInsert("v", {{Hex("AB"), {1, 0}}});
  EXPECT_EQ((t_.Select<Bytes, Bytes>("v", Hex("01")).Value()), Hex("02 01 00"));
  EXPECT_EQ(Inflated(3, 0), Hex("02 01 00 01 02 01 01 01 00 00"));
  EXPECT_EQ(Inflated(3, 1), Hex("00 00 00 00 01 00 01 AB 00 02 01"));
  EXPECT_EQ((t_.Select<Bytes, NodeId>("v", Hex("05 AB")).Value()), 1);
  EXPECT_EQ(Inflated(7, 1), Hex("000000000000F03F 0000000000000000"));
  // The five records read above are the whole table, so the root, node 0, has no vector record of
  // its own yet.
  EXPECT_EQ(t_.Count("v"), 5U);
}

TEST_F(VectorTable, OneLeafAgreesWithAnExactScan) {
  std::vector<Vector> stored;
  for (int i = 0; i < 50; ++i) t_.VectorsInsert("v", {{Id(i), stored.emplace_back(RandomUnit())}});
  // Id(99) was not inserted, and asking to remove it must not be an error.
  t_.VectorsRemove("v", {Id(7), Id(99)});
  t_.Commit();
  Restart();
  t_ = Begin();

  for (int round = 0; round < 20; ++round) {
    const Vector query = RandomUnit();
    std::vector<int> exact(stored.size());
    std::iota(exact.begin(), exact.end(), 0);
    std::erase(exact, 7);
    // For unit vectors a larger inner product means a smaller angle, so the best match comes
    // first.
    std::ranges::sort(exact, std::greater(), [&](int i) {
      return std::inner_product(query.begin(), query.end(), stored[i].begin(), 0.0);
    });
    // A count of 0 sets no limit: the 49 ids left must come back, in exact order.
    EXPECT_EQ(Search(query, 0), exact);
    EXPECT_THAT(Search(query, 2, {Id(exact[0])}), ElementsAre(exact[1], exact[2]));
  }
  // The first vector gets node 1, so the fourth, Id(3), is node 4. The removed Id(7) is left out
  // without an error.
  EXPECT_THAT(t_.VectorsGetByExternalDocumentIDs("v", {Id(7), Id(3)}).ToVector(),
              ElementsAre(Pair(4, stored[3])));
}

TEST_F(VectorTable, SplitsKeepEveryVectorReachable) {
  constexpr int kCount = 3000;
  for (int first = 0; first < kCount; first += 30) {
    std::vector<std::pair<Bytes, Vector>> batch;
    for (int i = first; i < first + 30; ++i) batch.emplace_back(Id(i), RandomUnit());
    t_.VectorsInsert("v", batch);
  }
  const auto stat = VectorLayer::VectorStat::KolviDecode(t_.Select<Bytes, Bytes>("v", Hex("01")).Value());
  EXPECT_EQ(CheckedHeight(stat->EntryNodeId, VectorLayer::kNoNode), 3);
  // Asks for 6000 of 3000 vectors, so a lost one shows in the size and a doubled one in the set.
  const std::vector<int> found = Search(RandomUnit(), 2 * kCount);
  EXPECT_EQ(found.size(), kCount);
  EXPECT_EQ(std::set(found.begin(), found.end()).size(), kCount);
}

TEST_F(VectorTable, ASplitRewritesItsCentroidAndLeavesRepeatedIdsAlone) {
  // The counter lives in the lambda and its first id is 1, so Id(0) stays with the repeated
  // inserts above.
  auto add = [&, next = 0](const Vector& topic, int count) mutable {
    for (; count > 0; --count) t_.VectorsInsert("v", {{Id(++next), RandomUnit(topic, 0.01)}});
  };
  t_.VectorsInsert("v", {{Id(0), {1, 0, 0}}});
  t_.VectorsInsert("v", {{Id(0), {0, 1, 0}}});
  add({1, 0, 0}, 25);
  add({0, 1, 0}, 25);
  const NullableBytes after_first_split = Inflated(7, 0);
  // A root that has not split has no vector record, and then the comparison below would prove
  // nothing.
  ASSERT_TRUE(after_first_split);
  add({0.8, 0, 0.6}, 30);
  add({0, 0.8, -0.6}, 30);
  EXPECT_NE(Inflated(7, 0), after_first_split);
  EXPECT_THAT(t_.VectorsGetByExternalDocumentIDs("v", {Id(0)}).ToVector(),
              ElementsAre(Pair(2, Vector{0, 1, 0})));
}

TEST_F(VectorTable, EqualVectorsAreAllFoundTheLaterFirst) {
  for (int i = 0; i < 60; ++i) t_.VectorsInsert("v", {{Id(i), {0.6, 0.8}}});
  // Equal scores are ordered by insertion, newest first.
  EXPECT_THAT(Search({1, 0}, 3), ElementsAre(59, 58, 57));
  EXPECT_EQ(Search({1, 0}, 100).size(), 60U);
}

TEST_F(VectorTable, BadVectorsChangeNothing) {
  t_.VectorsInsert("v", {{Id(1), {1, 0}}});
  // For vectors of two components these are empty, too short, too long or not finite. The last is
  // finite, but its square, 1e400, overflows a double.
  for (const Vector& bad : {Vector{}, {1}, {1, 0, 0}, {NAN, 0}, {0, INFINITY}, {1e200, 0}}) {
    // The good vector ahead of the bad one must not be kept either; the last search finds just
    // Id(1).
    EXPECT_THROW(t_.VectorsInsert("v", {{Id(2), {0, 1}}, {Id(3), bad}}), std::invalid_argument);
    EXPECT_THROW(Search(bad, 3), std::invalid_argument);
  }
  EXPECT_THAT(Search({0, 1}, 3), ElementsAre(1));
}

TEST_F(VectorTable, DamagedLinksRaiseAnError) {
  t_.VectorsInsert("v", {{Id(1), {1, 0}}});
  // The root has no vector record at this point. It gets one so that, listed as its own child, it
  // is not refused merely for lacking it.
  t_.Insert("v", ToIndex(7, NodeId{0}), t_.Select<Bytes, Bytes>("v", ToIndex(7, NodeId{1})).Value());
  for (const NodeId child : {0, 77}) {  // Itself, and one that does not exist.
    Node root;
    root.ChildNodes = {child};
    t_.Insert("v", ToIndex(3, NodeId{0}), Compression::GZip_Compress(*root.KolviEncoder().Encode()));
    EXPECT_THROW(Search({1, 0}, 3), std::runtime_error);
    EXPECT_THROW(t_.VectorsInsert("v", {{Id(2), {0, 1}}}), std::runtime_error);
  }
}

TEST_F(VectorTable, SearchRunsBesideAWriter) {
  t_.VectorsInsert("v", {{Id(0), RandomUnit()}});
  t_.Commit();
  std::atomic<bool> done = false;
  // The query is drawn here, before the reader runs, so the two threads do not share the
  // generator.
  auto reader = InBackground([&, query = RandomUnit()] {
    while (!done)
      EXPECT_THAT(Begin().VectorsSearchSimilar("v", query, 1000).ToVector(), testing::Not(IsEmpty()));
  });
  for (int i = 1; i < 300; ++i) {
    t_.VectorsInsert("v", {{Id(i), RandomUnit()}});
    // Removes 1 at step 3 and 99 at step 297, but never Id(0), so the reader always has something
    // to find.
    if (i % 3 == 0) t_.VectorsRemove("v", {Id(i / 3)});
    t_.Commit();
  }
  done = true;
  reader.get();
}

TEST(VectorClustering, GroupsItemsRoundPrototypes) {
  // Items are grouped by index under the nearest prototype. The third prototype attracts none but
  // keeps its empty group.
  EXPECT_THAT(Transaction::VectorsClusteringKMeans({{1, 0}, {0, 1}, {-1, 0}},
                                                   {{0.1, 0.9}, {0.9, 0.1}, {0, 1}, {1, 0}}),
              ElementsAre(Pair(0, ElementsAre(1, 3)), Pair(1, ElementsAre(0, 2)), Pair(2, IsEmpty())));
  EXPECT_THAT(Transaction::VectorsClusteringKMeans({{1, 0}}, {}), IsEmpty());
}

}  // namespace
}  // namespace quorvex::test
