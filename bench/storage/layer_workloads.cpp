/*
 * Times vector search and text search in the storage engine on generated data. For vectors, the
 * same unit vectors go into the engine and into an hnswlib graph, and both are compared with a
 * scan of everything; exact answers worked out beforehand are the truth for recall. For text,
 * documents of random words are indexed in a new folder each round and then looked up by two of
 * their own words. Numbers become ids through IdOf, so results from the different searches can be
 * compared as bytes. Search times are medians over the rounds.
 */
#include <cmath>
#include <memory>
#include <numeric>
#include <random>

#include <hnswlib/hnswlib.h>

#include "storage/quorvex.h"
#include "workloads.h"

namespace storage_bench {
namespace {

using quorvex::Bytes;
using quorvex::Transaction;
using Vector = Transaction::Vector;

constexpr std::string_view kTable = "table";
constexpr int kQueries = 200;

// Has to be a multiple of 4, as Dot reads four entries at a time.
constexpr std::size_t kDimensions = 256;
constexpr std::size_t kTopics = 200;
constexpr int kDense = 100;
constexpr std::size_t kNearest = 3;
constexpr std::size_t kVectorsPerCommit = 100;

constexpr std::size_t kVocabulary = 20'000;
constexpr int kWordsPerDocument = 12;

Bytes IdOf(std::size_t number) { return quorvex::CopyBytes(quorvex::EncodeOrdered(std::uint64_t{number})); }

// Four running sums, so that the scan is not held up by the latency of one.
template <class Number>
Number Dot(const Number* a, const Number* b) {
  Number sums[4] = {};
  for (std::size_t i = 0; i < kDimensions; i += 4) {
    for (std::size_t lane = 0; lane < 4; ++lane) sums[lane] += a[i + lane] * b[i + lane];
  }
  return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

// Unit vectors: a topic's direction plus noise of length `spread`, so that two of one topic have a cosine of
// about 1 / (1 + spread * spread).
class VectorSource {
 public:
  explicit VectorSource(double spread) : spread_(spread), topics_(kTopics) {
    // A topic starts from the zero vector, so it is pure noise scaled to length 1, a random
    // direction. The spread has to be above 0, or the length to divide by would be 0.
    for (Vector& topic : topics_) topic = WithNoise(Vector(kDimensions));
  }

  Vector Next() { return WithNoise(topics_[random_() % kTopics]); }

 private:
  Vector WithNoise(Vector vector) {
    for (double& value : vector) value += spread_ * noise_(random_);
    const double length = std::sqrt(Dot(vector.data(), vector.data()));
    for (double& value : vector) value /= length;
    return vector;
  }

  const double spread_;
  std::mt19937_64 random_{3};
  // 256 values with a deviation of 1/16 have squares that sum to about 1, so the noise has a
  // length near 1 before spread_ scales it.
  std::normal_distribution<double> noise_{0, 1 / std::sqrt(double{kDimensions})};
  std::vector<Vector> topics_;
};

template <class Number>
std::vector<Bytes> ExactNearest(const std::vector<Number>& all, const std::vector<Number>& query) {
  // Kept in order, nearest first, so the last entry is the one to beat; on a tie the earlier
  // vector stays. There must be at least kNearest vectors, since an unfilled place keeps number 0.
  std::array<std::pair<Number, std::size_t>, kNearest> best;
  best.fill({INFINITY, 0});
  for (std::size_t i = 0; i < all.size() / kDimensions; ++i) {
    // Rounding can push the dot product of unit vectors slightly over 1, and abs keeps the
    // distance from going negative.
    const Number distance = std::abs(1 - Dot(&all[i * kDimensions], query.data()));
    if (distance >= best.back().first) continue;
    best.back() = {distance, i};
    std::ranges::sort(best);
  }
  std::vector<Bytes> ids;
  for (const auto& [distance, number] : best) ids.push_back(IdOf(number));
  return ids;
}

// Of the exact neighbours, the share found.
double Recall(const std::vector<std::vector<Bytes>>& found, const std::vector<std::vector<Bytes>>& exact) {
  double hits = 0;
  for (std::size_t i = 0; i < exact.size(); ++i) {
    for (const Bytes& id : exact[i]) hits += std::ranges::count(found[i], id);
  }
  return hits / static_cast<double>(exact.size() * kNearest);
}

// One vector a call, as the companion's memory adds them.
void InsertVectors(quorvex::QuorvexEngine& engine, const Vector& all) {
  Transaction transaction = engine.GetTransaction();
  for (std::size_t i = 0; i < all.size() / kDimensions; ++i) {
    const auto first = all.begin() + i * kDimensions;
    transaction.VectorsInsert(kTable, {{IdOf(i), Vector(first, first + kDimensions)}});
    // The first commit holds vector 0 alone and later ones a hundred each. With 250 vectors, the
    // commit after the loop takes the 49 from 201 to 249.
    if (i % kVectorsPerCommit == 0) transaction.Commit();
  }
  transaction.Commit();
}

// Random words, the first of the vocabulary far more often than the last.
class WordSource {
 public:
  WordSource() : words_(kVocabulary) {
    for (std::string& word : words_) {
      word.resize(4 + random_() % 6);
      for (char& letter : word) letter = 'a' + random_() % 26;
    }
  }

  // The exponent is uniform from 0 to 1, so the index is spread evenly on a logarithmic scale. An
  // exponent of 0.5 gives 141.4 - 1, cut to 140: about half of all draws fall on the first 141
  // words of 20,000.
  const std::string& Next() { return words_[std::pow(kVocabulary, exponent_(random_)) - 1]; }

 private:
  std::mt19937_64 random_{4};
  std::uniform_real_distribution<double> exponent_;
  std::vector<std::string> words_;
};

}  // namespace

VectorResults MeasureVectors(const Options& options) {
  VectorSource source(options.spread);
  Vector all;
  for (std::size_t i = 0; i < options.vectors; ++i) std::ranges::copy(source.Next(), std::back_inserter(all));
  std::vector<Vector> queries(kQueries);
  for (Vector& query : queries) query = source.Next();
  std::vector<std::vector<Bytes>> exact(kQueries);
  for (int i = 0; i < kQueries; ++i) exact[i] = ExactNearest(all, queries[i]);

  // hnswlib and the scan take floats, as their users keep vectors.
  const std::vector<float> floats(all.begin(), all.end());
  std::vector<std::vector<float>> float_queries;
  for (const Vector& query : queries) float_queries.emplace_back(query.begin(), query.end());

  // Declared before the engine and so destroyed after it, once the engine no longer uses the
  // files.
  const TempFolder folder(options.folder);
  quorvex::QuorvexConfiguration configuration;
  configuration.QuorvexDataFolderName = folder.Path();
  configuration.VectorLayerConfig.Dense = kDense;
  quorvex::QuorvexEngine engine(configuration);
  VectorResults results = {.insert = Time([&] { InsertVectors(engine, all); }), .queries = kQueries};

  // Its inner-product distance, 1 minus the dot product, ranks unit vectors as ours does.
  hnswlib::InnerProductSpace space(kDimensions);
  std::unique_ptr<hnswlib::HierarchicalNSW<float>> graph;
  results.hnswlib_insert = Time([&] {
    graph = std::make_unique<hnswlib::HierarchicalNSW<float>>(&space, options.vectors, kHnswLinks,
                                                              kHnswBuildBreadth);
    for (std::size_t i = 0; i < options.vectors; ++i) graph->addPoint(&floats[i * kDimensions], i);
  });
  graph->setEf(kHnswSearchBreadth);

  std::vector<std::vector<Bytes>> found(kQueries);
  std::vector<std::vector<Bytes>> graph_found(kQueries);
  std::vector<std::vector<Bytes>> scanned(kQueries);
  std::vector<Seconds> ours;
  std::vector<Seconds> hnsw;
  std::vector<Seconds> flat;
  // Each round times all three searches in turn, so a slow spell of the machine is shared among
  // them. Results are overwritten, and recall is that of the last round.
  for (int round = 0; round < options.rounds; ++round) {
    ours.push_back(Time([&] {
      for (int i = 0; i < kQueries; ++i) {
        found[i] = engine.GetTransaction().VectorsSearchSimilar(kTable, queries[i], kNearest).ToVector();
      }
    }));
    hnsw.push_back(Time([&] {
      for (int i = 0; i < kQueries; ++i) {
        graph_found[i].clear();
        for (const auto& [distance, label] : graph->searchKnnCloserFirst(float_queries[i].data(), kNearest)) {
          graph_found[i].push_back(IdOf(label));
        }
      }
    }));
    flat.push_back(Time([&] {
      for (int i = 0; i < kQueries; ++i) scanned[i] = ExactNearest(floats, float_queries[i]);
    }));
  }
  results.ours = Median(ours);
  results.hnswlib = Median(hnsw);
  results.flat = Median(flat);
  results.recall = Recall(found, exact);
  results.hnswlib_recall = Recall(graph_found, exact);
  return results;
}

TextResults MeasureText(const Options& options) {
  WordSource source;
  std::vector<std::vector<std::string>> documents(options.documents);
  for (auto& words : documents)
    std::generate_n(std::back_inserter(words), kWordsPerDocument, [&] { return source.Next(); });

  std::vector<Seconds> indexing;
  std::vector<Seconds> searching;
  for (int round = 0; round < options.rounds; ++round) {
    const TempFolder folder(options.folder);
    quorvex::QuorvexEngine engine(folder.Path());
    indexing.push_back(Time([&] {
      Transaction transaction = engine.GetTransaction();
      for (std::size_t i = 0; i < documents.size(); ++i) {
        std::string text;
        for (const std::string& word : documents[i]) (text += word) += ' ';
        transaction.TextInsert(kTable, IdOf(i), text);
      }
      transaction.Commit();
    }));
    // Each query takes two words of one document, so it has to find that one.
    searching.push_back(Time([&] {
      for (std::size_t query = 0; query < kQueries; ++query) {
        // Spreads the queries over the documents: with 1000 of them, query 1 takes document 5 and
        // query 199 document 995.
        const std::size_t i = query * documents.size() / kQueries;
        const Transaction transaction = engine.GetTransaction();
        const quorvex::SBlock block =
            transaction.TextSearch(kTable).BlockAnd(documents[i][0], documents[i][1]);
        // A miss throws and ends the measurement, so a time is only returned when each query found
        // its document exactly once. The check itself is part of the time.
        if (std::ranges::count(block.GetDocumentIDs().ToVector(), IdOf(i)) != 1) {
          throw std::runtime_error("a text query missed its document");
        }
      }
    }));
  }
  return {Median(indexing), Median(searching).wall / kQueries};
}

}  // namespace storage_bench
