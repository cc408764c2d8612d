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

struct VectorResults {
  Seconds insert;
  // Of all the queries together.
  Seconds ours;
  Seconds flat;
  int queries = 0;
  double recall = 0;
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
