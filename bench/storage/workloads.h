#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>

#include "measure.h"

namespace storage_bench {

struct Options {
  std::size_t rows = 1'000'000;
  std::size_t vectors = 20'000;
  double spread = 0.5;
  std::size_t documents = 20'000;
  int rounds = 5;
  // Not /tmp, which may lie in memory and then syncs for free.
  std::string folder = "/var/tmp";
};

// Ours, SQLite's and LMDB's.
template <class T>
using ForEachEngine = std::array<T, 3>;

struct TableResults {
  std::map<std::string, ForEachEngine<Seconds>> times;  // By the name of the work.
  ForEachEngine<std::int64_t> file_bytes;
  // The time of one random read, by the number of rows.
  std::map<std::size_t, ForEachEngine<double>> read_seconds;
};

// hnswlib's usual graph: its M, its ef_construction, and the ef of a search.
inline constexpr std::size_t kHnswLinks = 16;
inline constexpr std::size_t kHnswBuildBreadth = 200;
inline constexpr std::size_t kHnswSearchBreadth = 50;

struct VectorResults {
  Seconds insert;
  Seconds hnswlib_insert;  // In memory, with nothing written.
  // Of all the queries together.
  Seconds ours;
  Seconds hnswlib;
  Seconds flat;  // An exact scan of the same floats in memory.
  int queries = 0;
  double recall = 0;
  double hnswlib_recall = 0;
};

struct TextResults {
  Seconds index;
  double query_seconds = 0;  // Of one query.
};

// Call it first: a child process starts with the memory that its parent holds.
ForEachEngine<std::int64_t> MeasureLoadMemory(const Options& options);
TableResults MeasureTables(const Options& options);
VectorResults MeasureVectors(const Options& options);
TextResults MeasureText(const Options& options);

}  // namespace storage_bench
