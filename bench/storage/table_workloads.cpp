/*
 * Measures the three engines on the same keys: loads in random and ascending order, random reads,
 * a scan and single commits, and also the peak memory of a load and the read time as the table
 * grows. MeasureTables calls RunRound for each engine in every round, then takes medians by kind
 * of work. Fixed seeds make the keys repeat from round to round, and each load starts in a
 * temporary folder of its own.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include "store.h"
#include "workloads.h"

namespace storage_bench {
namespace {

// An engine's index here is also its place in the ForEachEngine results.
constexpr ForEachEngine<decltype(&OpenQuorvex)> kEngines = {OpenQuorvex, OpenSqlite, OpenLmdb};
constexpr std::size_t kUpdates = 300;
constexpr std::size_t kSmallestTable = 10'000;
constexpr std::size_t kGrowthReads = 300'000;

std::vector<Key> Ascending(std::size_t rows) {
  std::vector<Key> keys(rows);
  std::iota(keys.begin(), keys.end(), 0);
  return keys;
}

std::vector<Key> Shuffled(std::size_t rows) {
  std::vector<Key> keys = Ascending(rows);
  std::ranges::shuffle(keys, std::mt19937_64(1));
  return keys;
}

std::vector<Key> Drawn(std::size_t count, std::size_t rows) {
  std::vector<Key> keys(count);
  // Keys may repeat. The remainder keeps them within 0 to rows - 1, the keys that Ascending makes.
  std::ranges::generate(keys, [rows, random = std::mt19937_64(2)]() mutable { return random() % rows; });
  return keys;
}

void ExpectRows(std::size_t found, std::size_t rows) {
  if (found != rows) throw std::runtime_error("a scan gave " + std::to_string(found) + " rows");
}

// One round of every kind of work on one engine.
std::map<std::string, Seconds> RunRound(std::size_t engine, const Options& options,
                                        std::int64_t& file_bytes) {
  std::map<std::string, Seconds> times;
  const std::vector<Key> shuffled = Shuffled(options.rows);
  // Opening the store and the scan that checks the row count both stay outside the timed call. The
  // member pointer still reaches an engine's override.
  const auto load_shuffled = [&](void (Store::*load)(Keys)) {
    const TempFolder folder(options.folder);
    const auto store = kEngines[engine](folder.Path());
    const Seconds time = Time([&] { (*store.*load)(shuffled); });
    ExpectRows(store->Scan(), options.rows);
    return time;
  };
  times["load_random"] = load_shuffled(&Store::Load);
  times["load_random_sorted"] = load_shuffled(&Store::LoadSorted);
  const TempFolder folder(options.folder);
  const auto store = kEngines[engine](folder.Path());
  const std::vector<Key> keys = Ascending(options.rows);
  // With 100 rows this draws 300 keys below 100: get uses the first 100, commit all 300.
  const std::vector<Key> drawn = Drawn(std::max(options.rows, kUpdates), options.rows);
  times["load"] = Time([&] { store->Load(keys); });
  // Taken before the updates, so it shows the ascending load alone.
  file_bytes = FolderBytes(folder.Path());
  times["get"] = Time([&] { store->Get(Keys(drawn).first(options.rows)); });
  times["scan"] = Time([&] { ExpectRows(store->Scan(), options.rows); });
  times["commit"] = Time([&] {
    for (const Key key : Keys(drawn).first(kUpdates)) store->Update(key, 1);
  });
  store->Get(Keys(drawn).first(kUpdates));
  return times;
}

double TimeOneRead(std::size_t engine, std::size_t rows, const Options& options) {
  const TempFolder folder(options.folder);
  const auto store = kEngines[engine](folder.Path());
  store->Load(Ascending(rows));
  const std::vector<Key> drawn = Drawn(kGrowthReads, rows);
  std::vector<Seconds> rounds(options.rounds);
  for (Seconds& round : rounds) round = Time([&] { store->Get(drawn); });
  // The median round is divided by its reads: 0.6 s over 300,000 reads is 2 microseconds.
  return Median(rounds).wall / kGrowthReads;
}

}  // namespace

ForEachEngine<std::int64_t> MeasureLoadMemory(const Options& options) {
  ForEachEngine<std::int64_t> peaks;
  for (std::size_t engine = 0; engine < kEngines.size(); ++engine) {
    const TempFolder folder(options.folder);
    // The store is opened and the keys are made inside the child, so both count towards its peak.
    peaks[engine] = PeakMemory([&] { kEngines[engine](folder.Path())->Load(Ascending(options.rows)); });
  }
  return peaks;
}

TableResults MeasureTables(const Options& options) {
  TableResults results;
  std::map<std::string, ForEachEngine<std::vector<Seconds>>> rounds;
  // The engines take turns, so that a change in the machine's load hits all alike.
  for (int round = 0; round < options.rounds; ++round) {
    for (std::size_t engine = 0; engine < kEngines.size(); ++engine) {
      for (const auto& [work, time] : RunRound(engine, options, results.file_bytes[engine])) {
        rounds[work][engine].push_back(time);
      }
    }
  }
  for (std::size_t engine = 0; engine < kEngines.size(); ++engine) {
    for (const auto& [work, times] : rounds) results.times[work][engine] = Median(times[engine]);
    // A million rows give tables of 10,000, 100,000 and 1,000,000; fewer than 10,000 rows give
    // none.
    for (std::size_t rows = kSmallestTable; rows <= options.rows; rows *= 10) {
      results.read_seconds[rows][engine] = TimeOneRead(engine, rows, options);
    }
  }
  return results;
}

}  // namespace storage_bench
