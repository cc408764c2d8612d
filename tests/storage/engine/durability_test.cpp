/*
 * Checks that a commit over two tables survives whole or not at all wherever the disk fails, and
 * that long random runs of changes match a model in memory. The first test writes a numbered
 * version into several places of both tables, makes the simulated disk fail at one step after
 * another, restarts it with different losses and reads the version back. The second keeps one
 * model for the open transaction and one for the last commit, and compares both with the engine.
 */
#include <random>

#include "storage/engine/engine_bed.h"

namespace quorvex::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using Durability = EngineTest;

// One lies in another folder, and one has a line feed in its name, which the journal must read across.
const std::vector<std::string> kTables = {"two\nlines", "far_b"};

// Versions must be written as 1, 2 and so on without gaps, since each adds one row: after version
// 2 a table holds keys 0, 1, 11 and 12, and VersionOn takes 4 - 2 as the version. Key 1 carries
// the nested table.
void WriteVersion(Transaction& t, int version) {
  for (const std::string& table : kTables) {
    t.Insert(table, 0, version)->Insert(table, 10 + version, version);
    t.InsertTable(table, 1, 0).Insert(0, version);
  }
  t.Commit();
}

// The version that every part of both tables shows, or -1 when they disagree.
int VersionOn(const std::shared_ptr<SimulatedFiles>& files) {
  QuorvexEngine engine(ConfigurationOn(files));
  const Transaction t = engine.GetTransaction();
  std::set<int> seen;
  for (const std::string& table : kTables) {
    seen.insert({t.Select<int, int>(table, 0).Value(), t.Max<int, int>(table).Value(),
                 t.SelectTable(table, 1, 0).Select<int, int>(0).Value(),
                 static_cast<int>(t.Count(table)) - 2});
  }
  return seen.size() == 1 ? *seen.begin() : -1;
}

void ExpectRecoverySurvivesCuts(const SimulatedFiles& crashed, int version) {
  // Each pass restarts from the same crashed disk and stops recovery one step later than the pass
  // before. Once a pass ends without a failure, every step has been tried.
  for (int cut = 0;; ++cut) {
    const auto files = crashed.AfterRestart(Loss::kNothing);
    files->FailAfter(cut, Failure::kFromThenOn);
    MessageOf([&] { VersionOn(files); });
    if (!files->has_failed()) return;
    ASSERT_EQ(VersionOn(files->AfterRestart(Loss::kTorn, cut)), version) << "recovery cut at " << cut;
  }
}

TEST_F(Durability, TwoTableCommitCutAtEveryStepIsWholeOrAbsent) {
  {
    Transaction t = Begin();
    t.SynchronizeTables(kTables);
    WriteVersion(t, 1);
  }
  std::set<int> outcomes_of_failures;
  for (const Failure failure : {Failure::kFromThenOn, Failure::kOnce}) {
    for (int cut = 0;; ++cut) {
      SCOPED_TRACE(cut);
      const auto files = files_->AfterRestart(Loss::kUnsynced);
      QuorvexEngine engine(ConfigurationOn(files));
      Transaction t = engine.GetTransaction();
      t.SynchronizeTables(kTables);
      // Reads both tables before the failure is armed, so that the cuts count from the writes and
      // not from this first access.
      for (const std::string& table : kTables) t.Count(table);

      files->FailAfter(cut, failure);
      const bool acknowledged = MessageOf([&] { WriteVersion(t, 2); }) == "no error";
      // The commit must be acknowledged exactly when no failure struck. The first cut beyond the
      // last step therefore ends the loop.
      ASSERT_NE(acknowledged, files->has_failed());
      if (acknowledged) {
        EXPECT_EQ(VersionOn(files->AfterRestart(Loss::kUnsynced)), 2);
        break;
      }
      // Whatever the caller tries next must not tear the commit.
      MessageOf([&] { t.Rollback(); });
      // If the engine still works after the rollback, only version 1 may appear after a restart.
      // If it has shut itself off, either version is right.
      const bool undone = engine.DBisOperable();
      if (!undone) {
        EXPECT_CODE(t.Insert(kTables[0], 0, 9), DB_IS_NOT_OPERABLE);
      }
      MessageOf([&] { t.Dispose(); });

      for (const Loss loss : {Loss::kNothing, Loss::kUnsynced, Loss::kTorn}) {
        const auto crashed = files->AfterRestart(loss, cut);
        // Reads from a copy, because opening an engine can change the disk, and the recovery cuts
        // need the crashed state as it was.
        const int version = VersionOn(crashed->AfterRestart(Loss::kNothing));
        ASSERT_THAT(version, AnyOf(1, undone ? 1 : 2));
        outcomes_of_failures.insert(version);
        if (failure == Failure::kFromThenOn) ExpectRecoverySurvivesCuts(*crashed, version);
      }
    }
  }
  // Both outcomes must turn up, or the cuts have missed one side of the point where the commit
  // takes hold.
  EXPECT_THAT(outcomes_of_failures, ElementsAre(1, 2));
}

// Each table's plain rows, and the rows of its nested tables by row key and slot.
struct Model {
  using Table = std::map<int, std::string>;
  std::map<std::string, Table> plain;
  std::map<std::tuple<std::string, int, int>, Table> nested;
};

void ExpectAgreement(const Transaction& t, const Model& model, bool committed_view) {
  const auto as_map = [](const auto& rows) {
    Model::Table table;
    for (const auto& row : rows) table[row.Key()] = row.Value();
    return table;
  };
  for (const auto& [name, rows] : model.plain) {
    ASSERT_EQ(as_map(t.SelectForwardStartFrom<int, std::string>(name, 0, true, committed_view)), rows)
        << name;
  }
  for (const auto& [place, rows] : model.nested) {
    const auto& [name, key, slot] = place;
    const NestedTable table = t.Select<int, Bytes>(name, key, committed_view).GetTable(slot);
    ASSERT_EQ(as_map(table.SelectBackward<int, std::string>(committed_view)), rows) << name << key << slot;
  }
}

// One random change, through either kind of table interface.
void Change(std::mt19937& random, Model::Table& rows, auto& table, const auto&... name) {
  // Keys run from 0 to 39 * 97 = 3783, so they never meet the negative keys that hold nested
  // tables. For a nested table the name pack is empty.
  const int key = static_cast<int>(random() % 40 * 97);
  const std::string value(random() % 30, static_cast<char>('a' + random() % 26));
  switch (random() % 5) {
    case 0:
      ASSERT_EQ(table.RemoveKey(name..., key).WasRemoved, rows.erase(key) > 0);
      break;
    case 1:
      ASSERT_EQ(table.ChangeKey(name..., key, key + 97).WasChanged, rows.contains(key));
      // A move replaces what the target key held: with {97: a, 194: b}, moving 97 leaves {194: a}.
      if (auto moved = rows.extract(key)) rows[key + 97] = moved.mapped();
      break;
    default:
      ASSERT_EQ(table.Insert(name..., key, value).WasUpdated, rows.contains(key));
      rows[key] = value;
  }
}

TEST_F(Durability, RandomTransactionsAgreeWithAModel) {
  const std::vector<std::string> tables = {"a", "b", "far_c"};
  std::mt19937 random(11);
  Model committed;
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    Transaction t = Begin();
    t.SynchronizeTables(tables);
    // Starts from the committed model, since whatever the previous round left uncommitted must be
    // gone.
    Model live = committed;
    for (int step = 0; step < 40; ++step) {
      // Round 0 uses only the first table, round 1 the first two and round 2 all three; then the
      // cycle repeats.
      const std::string& name = tables[random() % (1 + round % 3)];
      const int owner = -1 - static_cast<int>(random() % 3);  // Negative keys hold the nested tables.
      const int slot = static_cast<int>(random() % 3);
      const auto choice = random() % 40;
      if (choice < 18) {
        Change(random, live.plain[name], t, name);
      } else if (choice < 36) {
        NestedTable nested = t.InsertTable(name, owner, slot);
        Change(random, live.nested[{name, owner, slot}], nested);
      } else if (choice == 36) {
        t.RemoveKey(name, owner);
        // Clears the entries instead of erasing them, so that ExpectAgreement still checks that
        // these tables read as empty.
        for (int i = 0; i < 3; ++i) live.nested[{name, owner, i}].clear();
      } else if (choice == 37) {
        t.Rollback();
        live = committed;
      } else {
        t.Commit();
        committed = live;
      }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement(t, live, false));
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement(t, committed, true));
    if (random() % 5 == 0) Restart();
  }
  ExpectAgreement(Begin(), committed, false);
}

}  // namespace
}  // namespace quorvex::test
