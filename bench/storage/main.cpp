// The same work on Quorvex, SQLite and LMDB, and on hnswlib for vectors. docs/storage.md explains the rows.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "workloads.h"

namespace storage_bench {
namespace {

constexpr double kMegabyte = 1e6;

// The most that our time may be, as a multiple of SQLite's.
constexpr std::pair<const char*, double> kTargets[] = {
    {"load", 1.0}, {"load_random", 1.0}, {"load_random_sorted", 1.0},
    {"get", 0.7},  {"scan", 1.5},        {"commit", 1.25}};

// Builds one JSON object by hand, on a single line: a member for each entry of kTargets, then the
// vector results. Doubled braces print as single ones. Each table member ends in a comma, which is
// valid only because the vector member follows. The targets themselves are not printed.
void PrintJson(const TableResults& tables, const VectorResults& vectors) {
  fmt::print("{{");
  for (const auto& [work, target] : kTargets) {
    // The names follow the order of ForEachEngine. The lookup throws if the table run left out a
    // kind of work named in kTargets.
    const auto& [ours, sqlite, lmdb] = tables.times.at(work);
    fmt::print(R"("{}": {{"ours": {:.6f}, "sqlite": {:.6f}, "lmdb": {:.6f}, "to_sqlite": {:.4f}, )"
               R"("to_lmdb": {:.4f}}}, )",
               work, ours.wall, sqlite.wall, lmdb.wall, ours.wall / sqlite.wall, ours.wall / lmdb.wall);
  }
  fmt::print(R"("vector": {{"ours": {:.6f}, "hnswlib": {:.6f}, "flat": {:.6f}, "recall": {:.4f}, )"
             R"("hnswlib_recall": {:.4f}}}}})"
             "\n",
             vectors.ours.wall, vectors.hnswlib.wall, vectors.flat.wall, vectors.recall,
             vectors.hnswlib_recall);
}

std::string Cell(const Seconds& time) { return fmt::format("{:.3f} ({:.3f})", time.wall, time.cpu); }

// Divides by the unit before printing, so 0.0000025 seconds with a unit of 1e-6 shows as 2.50.
void PrintScaled(const std::string& label, const auto& values, double unit) {
  fmt::print("{:<30}{:>17.2f}{:>17.2f}{:>17.2f}\n", label, values[0] / unit, values[1] / unit,
             values[2] / unit);
}

// The ratios are of wall time, ours over the other, so below 1 means that ours was faster: 0.35 s
// against 0.50 s prints 0.70. The target only stands beside them for the reader; nothing here
// compares the two or fails the run.
void PrintTables(const TableResults& tables, const ForEachEngine<std::int64_t>& memory) {
  fmt::print("{:<30}{:>17}{:>17}{:>17}{:>11}{:>9}{:>8}\n", "seconds (processor seconds)", "ours", "sqlite",
             "lmdb", "to sqlite", "to lmdb", "target");
  for (const auto& [work, target] : kTargets) {
    const auto& [ours, sqlite, lmdb] = tables.times.at(work);
    fmt::print("{:<30}{:>17}{:>17}{:>17}{:>11.2f}{:>9.2f}{:>8.2f}\n", work, Cell(ours), Cell(sqlite),
               Cell(lmdb), ours.wall / sqlite.wall, ours.wall / lmdb.wall, target);
  }
  PrintScaled("files after load, MB", tables.file_bytes, kMegabyte);
  PrintScaled("peak memory of load, MB", memory, kMegabyte);
  for (const auto& [rows, seconds] : tables.read_seconds) {
    PrintScaled(fmt::format("one read of {} rows, us", rows), seconds, 1e-6);
  }
}

void PrintVectors(const VectorResults& vectors, const Options& options) {
  fmt::print("vector: {} queries: ours {}, hnswlib {}, exact scan of floats {}\n", vectors.queries,
             Cell(vectors.ours), Cell(vectors.hnswlib), Cell(vectors.flat));
  fmt::print("        to hnswlib {:.2f}, to the scan {:.2f} (target 1.00)\n",
             vectors.ours.wall / vectors.hnswlib.wall, vectors.ours.wall / vectors.flat.wall);
  fmt::print("        recall: ours {:.2f} (target 0.60), hnswlib {:.2f} (M {}, ef_construction {}, ef {})\n",
             vectors.recall, vectors.hnswlib_recall, kHnswLinks, kHnswBuildBreadth, kHnswSearchBreadth);
  fmt::print("        inserting {} vectors: ours {}, hnswlib in memory {}\n", options.vectors,
             Cell(vectors.insert), Cell(vectors.hnswlib_insert));
}

void PrintText(const TextResults& text, const Options& options) {
  fmt::print("text:   indexing {} documents {}, one query {:.2f} ms\n", options.documents, Cell(text.index),
             text.query_seconds * 1e3);
}

}  // namespace
}  // namespace storage_bench

// Parses the options, then gives either the JSON report, which covers tables and vectors but
// neither load memory nor text, or the printed groups, of which --only keeps one.
int main(int argc, char** argv) {
  using namespace storage_bench;
  Options options;
  bool json = false;
  std::string only;
  CLI::App app("Measures the storage engine beside SQLite, LMDB and hnswlib.");
  // Set before the options are added, because they take these defaults when created; the help then
  // shows their initial values.
  app.option_defaults()->always_capture_default();
  const auto json_flag = app.add_flag("--json", json, "Print the main times as one JSON object");
  app.add_option("--only", only, "Run one group")
      ->check(CLI::IsMember({"tables", "vectors", "text"}))
      ->excludes(json_flag);
  // Zero must be refused, as random keys are drawn modulo the row count.
  app.add_option("--rows", options.rows, "Rows in a table")->check(CLI::PositiveNumber);
  app.add_option("--vectors", options.vectors, "Vectors to search")->check(CLI::PositiveNumber);
  app.add_option("--spread", options.spread, "Noise around a topic, relative to its length")
      ->check(CLI::PositiveNumber);
  app.add_option("--documents", options.documents, "Documents to index")->check(CLI::PositiveNumber);
  app.add_option("--rounds", options.rounds, "Rounds to take the median of")->check(CLI::PositiveNumber);
  app.add_option("--folder", options.folder, "Where the files are made")->check(CLI::ExistingDirectory);
  // The macro returns from main on bad arguments and on a request for help.
  CLI11_PARSE(app, argc, argv);

  try {
    if (json) {
      const TableResults tables = MeasureTables(options);
      PrintJson(tables, MeasureVectors(options));
      return EXIT_SUCCESS;
    }
    if (only.empty() || only == "tables") {
      // A statement of its own, because the order in which a call's arguments are evaluated is
      // unspecified and the memory must be measured before the tables are.
      const auto memory = MeasureLoadMemory(options);
      PrintTables(MeasureTables(options), memory);
    }
    if (only.empty() || only == "vectors") PrintVectors(MeasureVectors(options), options);
    if (only.empty() || only == "text") PrintText(MeasureText(options), options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "storage-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
