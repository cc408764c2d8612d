// The vector operations of Transaction. Each call works on a tree object of its own.

#include "storage/engine/transaction.h"
#include "storage/layers/clustering.h"
#include "storage/layers/vectors.h"

namespace quorvex {
namespace {

using VectorLayer::Vectors;

// Used when the caller asks for zero results or fewer.
constexpr int kDefaultReturnQuantity = 100;

int DenseOf(const Transaction& transaction) { return transaction.Configuration().VectorLayerConfig.Dense; }

}  // namespace

void Transaction::VectorsInsert(std::string_view tableName,
                                const std::vector<std::pair<Bytes, Vector>>& vectors,
                                bool /*deferredIndexing*/) {
  // With nothing to add, the table is not opened for writing.
  if (vectors.empty()) return;
  const WriteView view = Write(tableName);
  Vectors(view.trie, /*useCache=*/false, DenseOf(*this)).AddVectors(vectors);
}

void Transaction::VectorsRemove(std::string_view tableName, const std::vector<Bytes>& externalDocumentIDs,
                                bool /*activate*/) {
  // A table without a trie has nothing to remove, so it is only read and never opened for writing.
  if (externalDocumentIDs.empty() || !Read(tableName).trie) return;
  const WriteView view = Write(tableName);
  Vectors(view.trie, /*useCache=*/false, DenseOf(*this)).RemoveByExternalId(externalDocumentIDs);
}

Sequence<Bytes> Transaction::VectorsSearchSimilar(std::string_view tableName, Vector vectorQuery,
                                                  int maxReturnQuantity,
                                                  std::set<Bytes> excludingDocuments) const {
  // Nothing is searched until the sequence is walked, by which time the caller's arguments may be
  // gone. The lambda therefore owns copies of the name, the query and the exclusions, and takes
  // `source_` instead of `this`. Captures live in the closure and not in the coroutine frame, so
  // the closure must outlive the walk.
  return Sequence<Bytes>(
      [source = source_, name = std::string(tableName), dense = DenseOf(*this),
       query = std::move(vectorQuery), excluded = std::move(excludingDocuments),
       wanted = maxReturnQuantity > 0 ? maxReturnQuantity : kDefaultReturnQuantity]() -> Generator<Bytes> {
        // The view is a local of the coroutine and so stays open for as long as the walk lasts,
        // because the tree works on its trie.
        const ReadView view = source->Read(name, /*AsReadVisibilityScope=*/false);
        if (!view.trie) co_return;
        Vectors tree(view.trie, view.useCache, dense);
        for (Bytes& id : tree.GetSimilar(query, wanted, excluded)) co_yield id;
      });
}

Sequence<std::pair<std::int64_t, Transaction::Vector>> Transaction::VectorsGetByExternalDocumentIDs(
    std::string_view tableName, std::vector<Bytes> externalDocumentIDs) const {
  using Found = std::pair<std::int64_t, Vector>;
  return Sequence<Found>([source = source_, name = std::string(tableName), dense = DenseOf(*this),
                          ids = std::move(externalDocumentIDs)]() -> Generator<Found> {
    const ReadView view = source->Read(name, /*AsReadVisibilityScope=*/false);
    if (!view.trie) co_return;
    Vectors tree(view.trie, view.useCache, dense);
    for (const Bytes& id : ids) {
      // Ids without a vector are skipped, so results can't be matched to the given ids by
      // position. An id given twice is looked up and yielded twice.
      if (std::optional<Found> found = tree.GetVectorByExternalId(id)) co_yield *found;
    }
  });
}

std::map<int, std::vector<int>> Transaction::VectorsClusteringKMeans(
    const std::vector<Vector>& clusterPrototypes, const std::vector<Vector>& itemsToBeClustered) {
  // These are views into `itemsToBeClustered`, which must stay unchanged until the clustering is
  // done.
  const std::vector<VectorLayer::VectorView> items(itemsToBeClustered.begin(), itemsToBeClustered.end());
  std::map<int, std::vector<int>> clusters;
  for (auto& group : VectorLayer::Clustering::KMeansCluster(clusterPrototypes, items)) {
    // The key is the group's place in the result: the size is read before the insertion, which
    // gives 0, 1, 2 and so on.
    clusters.emplace(static_cast<int>(clusters.size()), std::move(group.members));
  }
  return clusters;
}

}  // namespace quorvex
