/*
 * Plans a repeatable series of database changes from a seed, and keeps beside each one a plain map
 * of what a full read must find before it. The planning methods alter `facts_` and queue the
 * matching writes together, then a commit or an immediate change closes the step and hands the map
 * on. Rounds are planned on demand and kept, so one change can be replayed on many engines.
 * VersionOf reads the whole database into a map of the same form and looks for the version that
 * equals it.
 */
#include "storage/faults/mixed_workload.h"

#include <cmath>
#include <utility>

namespace quorvex::test {
namespace {

using Facts = std::map<std::string, std::string>;
using std::to_string;

constexpr int kKeys = 24;
constexpr int kKeyStride = 97;  // Spreads the keys over several nodes.
constexpr int kSpilledRows = 520;
constexpr int kNestOwners = 3;
constexpr int kNestSlots = 2;
// Ordinary keys start at 0, so the row that holds the inner nested table cannot collide with them.
constexpr int kDeeperKey = -1;
constexpr int kVectorsPerRound = 18;
constexpr int kDocuments = 8;
constexpr const char* kRowTables[] = {"rows", "far_rows", "lines", "draft", "final"};
constexpr const char* kWords[] = {"fern", "moss", "lava", "nest", "claw", "tail", "roar", "pond", "bone"};

Bytes IdOf(int number) { return CopyBytes(AsBytes(to_string(number))); }

// Whole numbers never differ by a full turn, so each gets its own point on the unit circle, and a
// vector stored under a wrong id is noticed.
Transaction::Vector VectorOf(int number) { return {std::cos(number), std::sin(number)}; }

std::string NestPath(int owner, int slot) {
  return "nests/" + to_string(owner) + "/" + to_string(slot) + "/";
}

// The table's name, or nothing for a nested table, follows `path`.
void ReadRows(Facts& facts, const std::string& path, const auto& table, const auto&... name) {
  std::uint64_t rows = 0;
  for (const auto& row : table.template SelectForward<int, std::string>(name...)) {
    ++rows;
    if (row.Key() != kDeeperKey) facts[path + to_string(row.Key())] = row.Value();
  }
  // The model never uses the bare path as a key, so a count that disagrees with the walk matches
  // no version. The row at kDeeperKey counts here, though its nested table is read separately.
  if (rows != table.Count(name...)) facts[path] = "miscounted";
}

void ReadNests(Facts& facts, const Transaction& t) {
  for (int owner = 0; owner < kNestOwners; ++owner) {
    for (int slot = 0; slot < kNestSlots; ++slot) {
      const NestedTable nest = t.SelectTable("nests", owner, slot);
      ReadRows(facts, NestPath(owner, slot), nest);
      ReadRows(facts, NestPath(owner, slot) + "deeper/", nest.GetTable(kDeeperKey, 0));
    }
  }
}

// A search without limit walks the whole tree, and each id that it gives must lead to its own vector.
void ReadVectors(Facts& facts, const Transaction& t) {
  const std::vector<Bytes> ids = t.VectorsSearchSimilar("vectors", VectorOf(0), INT32_MAX).ToVector();
  const auto found = t.VectorsGetByExternalDocumentIDs("vectors", ids).ToVector();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string id(AsText(ids[i]));
    // Appending turns an id that is found twice into "wholewhole", which matches no version.
    facts["vectors/" + id] +=
        i < found.size() && found[i].second == VectorOf(std::stoi(id)) ? "whole" : "wrong";
  }
}

void ReadText(Facts& facts, const Transaction& t) {
  TextSearchTable search = t.TextSearch("text");
  std::map<std::string, SBlock> blocks;
  for (const char* word : kWords) blocks.emplace(word, search.BlockAnd(word));
  for (const auto& [word, block] : blocks) {
    for (const Bytes& id : block.GetDocumentIDs())
      facts["text/" + std::string(AsText(id)) + "/" + word] = "found";
  }
}

Facts ReadFacts(QuorvexEngine& engine) {
  Facts facts;
  const Transaction t = engine.GetTransaction();
  for (const std::string table : kRowTables) ReadRows(facts, table + "/", t, table);
  ReadNests(facts, t);
  ReadVectors(facts, t);
  ReadText(facts, t);
  for (const auto& [name, value] : engine.Resources().SelectStartsWith<std::string>("resources/"))
    facts[name] = value;
  return facts;
}

}  // namespace

QuorvexConfiguration WorkloadConfiguration(std::shared_ptr<IFileSystem> files,
                                           const std::string& parent_folder) {
  QuorvexConfiguration configuration;
  configuration.FileSystem = std::move(files);
  configuration.QuorvexDataFolderName = JoinPath(parent_folder, "db");
  configuration.AlternativeTablesLocations = {{"far_*", JoinPath(parent_folder, "far")}};
  configuration.VectorLayerConfig.Dense = 50;
  configuration.TextSearchConfig = {.QuantityOfWordsInBlock = 10, .MinimalBlockReservInBytes = 700};
  return configuration;
}

std::optional<int> MixedWorkload::VersionOf(QuorvexEngine& engine, int oldest, int newest) {
  const Facts found = ReadFacts(engine);
  for (int version = oldest; version <= newest; ++version) {
    // Version n is the map before change n, so a look at `newest` can plan a round that no engine
    // has begun.
    if (found == ChangeFrom(version).before) return version;
  }
  return std::nullopt;
}

const MixedWorkload::Change& MixedWorkload::ChangeFrom(int version) {
  while (version >= std::ssize(changes_)) PlanRound();
  return changes_[version];
}

void MixedWorkload::PlanRound() {
  // The round number comes from the count of changes, 16 of them giving round 2, so a round must
  // add exactly kChangesPerRound. An extra random draw anywhere shifts all later choices of the
  // same seed.
  const int round = static_cast<int>(changes_.size()) / kChangesPerRound;
  WriteRows("rows", 4);
  if (spill_every_ > 0 && round % spill_every_ == 0) Spill("rows");
  PlanCommit({"rows"});

  for (const char* table : {"rows", "far_rows", "lines"}) WriteRows(table, 2);
  PlanCommit({"rows", "far_rows", "lines"});

  WriteNestedRows();
  PlanCommit({"nests"});

  WriteVectors();
  WriteRows("lines", 1);
  PlanCommit({"vectors", "lines"});

  WriteText();
  WriteRows("far_rows", 1);
  PlanCommit({"text", "far_rows"});

  const std::string name = "resources/" + to_string(Below(3));
  const std::string value = facts_[name] = RandomValue();
  PlanImmediate([=](QuorvexEngine& engine) { engine.Resources().Insert(name, value); });

  WriteRows("draft", 2);
  PlanCommit({"draft"});
  PlanTableChange(round);
}

void MixedWorkload::PlanCommit(std::vector<std::string> tables) {
  const auto make = [tables = std::move(tables), writes = std::exchange(writes_, {})](QuorvexEngine& engine) {
    Transaction t = engine.GetTransaction();
    t.SynchronizeTables(tables);
    for (const Write& write : writes) write(t);
    t.Commit();
  };
  // The exchange stores the state before this commit and makes `facts_` the start of the next one.
  // The writes keep their order, so the last value for a repeated key wins in the database as in
  // the map.
  changes_.push_back({make, false, std::exchange(planned_, facts_)});
}

void MixedWorkload::PlanImmediate(std::function<void(QuorvexEngine&)> make) {
  // `writes_` must be empty here: queued writes would slip into the next commit, while their facts
  // would already count as made.
  changes_.push_back({std::move(make), true, std::exchange(planned_, facts_)});
}

// Some values fit the place of the old one and some do not; some span sectors.
std::string MixedWorkload::RandomValue() {
  return to_string(random_()) + std::string(Below(4) == 0 ? 700 : Below(20), '.');
}

void MixedWorkload::WriteRows(const std::string& table, int count) {
  // The key may be absent, or be inserted again below; removing it first in both the map and the
  // queue keeps them alike.
  const int removed = Below(kKeys) * kKeyStride;
  facts_.erase(table + "/" + to_string(removed));
  writes_.push_back([=](Transaction& t) { t.RemoveKey(table, removed); });
  while (count-- > 0) {
    const int key = Below(kKeys) * kKeyStride;
    const std::string value = facts_[table + "/" + to_string(key)] = RandomValue();
    writes_.push_back([=](Transaction& t) { t.Insert(table, key, value); });
  }
}

void MixedWorkload::Spill(const std::string& table) {
  // This is 24 * 97 = 2328, just above the highest ordinary key, 23 * 97 = 2231, so WriteRows
  // never touches the spilled rows.
  constexpr int kFirst = kKeys * kKeyStride;
  const auto rewrite = [=](Transaction& t, const std::string& value) {
    for (int i = 0; i < kSpilledRows; ++i) t.Insert(table, kFirst + i, value);
  };
  const std::string value(4, static_cast<char>('a' + Below(26)));
  for (int i = 0; i < kSpilledRows; ++i) facts_[table + "/" + to_string(kFirst + i)] = value;
  // It goes to the front of the queue because the rollback discards all that the transaction has
  // written so far, including rows that `facts_` already counts. The final value is in small
  // letters, so a surviving "LOST" cannot pass for it.
  writes_.insert(writes_.begin(), [=](Transaction& t) {
    rewrite(t, "LOST");
    t.Rollback();
    rewrite(t, value);
  });
}

void MixedWorkload::WriteNestedRows() {
  // One round in three removes an owner with both slots and their deeper tables. This is queued
  // before the inserts, which may then create the same owner anew.
  if (const int owner = Below(3 * kNestOwners); owner < kNestOwners) {
    DropFacts("nests/" + to_string(owner));
    writes_.push_back([=](Transaction& t) { t.RemoveKey("nests", owner); });
  }
  for (const bool deeper : {false, true, false, true}) {
    const int owner = Below(kNestOwners);
    const int slot = Below(kNestSlots);
    const int key = Below(3) * kKeyStride;
    const std::string value = RandomValue();
    facts_[NestPath(owner, slot) + (deeper ? "deeper/" : "") + to_string(key)] = value;
    writes_.push_back([=](Transaction& t) {
      NestedTable nest = t.InsertTable("nests", owner, slot);
      deeper ? nest.GetTable(kDeeperKey, 0).Insert(key, value) : nest.Insert(key, value);
    });
  }
}

void MixedWorkload::WriteVectors() {
  std::vector<std::pair<Bytes, Transaction::Vector>> added;
  for (int i = 0; i < kVectorsPerRound; ++i, ++vector_count_) {
    added.emplace_back(IdOf(vector_count_), VectorOf(vector_count_));
    facts_["vectors/" + to_string(vector_count_)] = "whole";
  }
  // The draw includes the vectors just added, so the insert must run before the removal. It can
  // also hit an id that went in an earlier round, and then nothing changes.
  const int removed = Below(vector_count_);
  facts_.erase("vectors/" + to_string(removed));
  writes_.push_back([=](Transaction& t) {
    t.VectorsInsert("vectors", added);
    t.VectorsRemove("vectors", {IdOf(removed)});
  });
}

void MixedWorkload::WriteText() {
  for (int i = 0; i < 2; ++i) {
    const int document = Below(kDocuments);
    // A new text replaces the document's old words. With no word drawn the text is empty, and the
    // document leaves no facts at all.
    DropFacts("text/" + to_string(document));
    std::string text;
    for (const std::string word : kWords) {
      if (Below(3) > 0) continue;
      text += word + " ";
      facts_["text/" + to_string(document) + "/" + word] = "found";
    }
    writes_.push_back([=](Transaction& t) { t.TextInsert("text", IdOf(document), text); });
  }
}

void MixedWorkload::PlanTableChange(int round) {
  switch (round % 4) {
    case 0:
      MoveFacts("draft", "final");
      return PlanImmediate([](QuorvexEngine& engine) { engine.Scheme().RenameTable("draft", "final"); });
    case 1:
      MoveFacts("draft", "final");
      return PlanImmediate([](QuorvexEngine& engine) {
        // No commit follows here or in the next case: the change to the table's file is final at
        // once, hence the immediate plan.
        Transaction t = engine.GetTransaction();
        t.SynchronizeTables("draft", "final");
        t.RestoreTableFromTheOtherFile("final", "draft", /*sourceTableBelongsToEngine=*/true);
      });
    case 2:
      DropFacts("draft");
      return PlanImmediate([](QuorvexEngine& engine) {
        Transaction t = engine.GetTransaction();
        t.RemoveAllKeys("draft", /*withFileRecreation=*/true);
        t.Dispose();  // Unlike the destructor, it reports errors.
      });
    default:
      DropFacts("draft");
      return PlanImmediate([](QuorvexEngine& engine) { engine.Scheme().DeleteTable("draft"); });
  }
}

void MixedWorkload::MoveFacts(const std::string& from, const std::string& to) {
  DropFacts(to);
  // Reading `planned_` allows inserts into `facts_` during the loop. Both hold the same rows of
  // `from`, because its writes were closed by a commit just before. "draft/97" becomes "final/97".
  for (const auto& [path, value] : planned_) {
    if (path.starts_with(from + "/")) facts_[to + path.substr(from.size())] = value;
  }
  DropFacts(from);
}

void MixedWorkload::DropFacts(const std::string& folder) {
  // The added slash keeps "nests/1" from also matching an owner such as 10.
  std::erase_if(facts_, [&](const auto& fact) { return fact.first.starts_with(folder + "/"); });
}

}  // namespace quorvex::test
