// Start-up, shutdown and the catalogue.

#include <numeric>

#include "storage/engine/engine_bed.h"
#include "storage/engine/user_tables.h"

namespace quorvex::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Catalogue = EngineTest;

// The cases show the pattern rules. A * stands for one or more characters, slashes included, so
// "mem_*" misses "mem_". A $ stands for one or more characters without a slash. A # does too, but
// needs a slash after it: "a#/b" meets "axyz/b" and not "a/b", while "a#" does not even meet
// itself.
TEST(TablePatterns, IntersectBothWays) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"mem_*", "mem_/x", true}, {"mem_*", "mem_", false}, {"a$", "ab", true},     {"a$", "a/b", false},
      {"a$", "a", false},        {"a#/b", "axyz/b", true}, {"a#/b", "a/b", false}, {"a#/b", "x/b", false},
      {"a#/b", "a#/$", true},    {"a#/b", "a$", false},    {"a#", "ab", false},    {"a#", "a#", false},
      {"a$", "ab*", true},       {"ab", "ab", true}};
  for (const auto& [a, b, expected] : cases) {
    EXPECT_EQ(DbUserTables::PatternsIntersect(a, b), expected) << a << " " << b;
    EXPECT_EQ(DbUserTables::PatternsIntersect(b, a), expected) << b << " " << a;
  }
  // What follows a * is cut off, as the * already covers it. A pattern that ends just after "#/"
  // is refused.
  EXPECT_EQ(DbUserTables::UserTablePatternIsOk("a#/b*cd"), "a#/b*");
  EXPECT_CODE(DbUserTables::UserTablePatternIsOk("ab#/"), TABLE_PATTERN_SYMBOLS_AFTER_SHARP);
}

TEST(TableNames, KeepOutWhatTheCatalogueOrTheJournalCouldMisread) {
  EXPECT_CODE(DbUserTables::UserTableNameIsOk(""), TABLE_NAMES_TABLENAMECANTBEEMPTY);
  // The last name is refused for its closing tag followed directly by a line feed. Either of the
  // two alone is accepted, as the next list shows.
  for (const char* name : {"a*", "a#b", "@a", "a\\b", "a^", "a$", "a~", "a´", "a</string>\nb"}) {
    EXPECT_CODE(DbUserTables::UserTableNameIsOk(name), TABLE_NAMES_TABLENAMECANT_CONTAINRESERVEDSYMBOLS)
        << name;
  }
  for (const char* name : {"a", "a/b", "a</string>b", "a\nb", "<string>"}) {
    EXPECT_NO_THROW(DbUserTables::UserTableNameIsOk(name)) << name;
  }
}

TEST(Engine, HoldsARealFolderUntilDisposed) {
  const TempFolder scratch;
  QuorvexEngine first(scratch / "a/db");
  // The folder is still held by the first engine, so a second one on the same path must fail.
  EXPECT_CODE(QuorvexEngine(scratch / "a/db"), CREATE_DB_FOLDER_FAILED);

  Transaction t = first.GetTransaction();
  t.Insert("t", 1, 1);
  t.Commit();
  // Left uncommitted on purpose: the engine opened at the end may find only key 1.
  t.Insert("t", 2, 2);
  first.Dispose();
  EXPECT_THAT(MessageOf([&] { first.GetTransaction(); }), EndsWith("TransactionsCoordinator.StopEngine"));
  EXPECT_CODE(t.Insert("t", 3, 3), DB_IS_NOT_OPERABLE);
  EXPECT_CODE(t.Count("t"), DB_IS_NOT_OPERABLE);
  EXPECT_CODE(t.Commit(), DB_IS_NOT_OPERABLE);
  // Rollback must stay callable on a stopped engine, unlike the reads, writes and commits above.
  t.Rollback();

  // Dispose alone has to release the folder, since the first engine object is still alive here.
  QuorvexEngine second(scratch / "a/db");
  EXPECT_THAT(KeysIn(second.GetTransaction(), "t"), ElementsAre(1));
}

// A killed process can hold its locks a little after it is gone; an opener that comes then must not fail.
TEST(Engine, WaitsAMomentForAFolderThatIsLetGo) {
  const TempFolder scratch;
  auto first = std::make_unique<QuorvexEngine>(scratch / "db");
  {
    Transaction t = first->GetTransaction();
    t.Insert("t", 1, 1);
    t.Commit();
  }
  auto second = InBackground([&] { return std::make_unique<QuorvexEngine>(scratch / "db"); });
  // Gives the opener time to run into the held folder before it is released. Without the pause the
  // release might come first and no waiting would be tested.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  first.reset();
  // The future's get rethrows a failed opening. The engine it returns is a temporary that lives to
  // the end of this statement, long enough for the read.
  EXPECT_THAT(KeysIn(second.get()->GetTransaction(), "t"), ElementsAre(1));
}

TEST(Engine, InMemoryTouchesNoFiles) {
  const auto files = std::make_shared<SimulatedFiles>();
  // The path is the one that the first table of an engine on disk would get, so an engine that
  // wrongly used files would run into it.
  files->SetContent("db/10000001", Text("somebody else's"));
  QuorvexConfiguration configuration = ConfigurationOn(files);
  configuration.Storage = eStorage::MEMORY;
  QuorvexEngine engine(configuration);
  Transaction t = engine.GetTransaction();
  t.Insert("t", 1, 1);
  t.Commit();
  t = engine.GetTransaction();
  EXPECT_EQ(t.Count("t"), 1U);
  EXPECT_EQ(engine.Scheme().GetTablePathFromTableName("t"), "MEMORY");
  engine.Scheme().DeleteTable("t");
  // Covers the whole life of the table, from creation through commit to deletion. The step count
  // must still be zero, so even looking at the folder would have to go uncounted to pass.
  EXPECT_EQ(files->steps(), 0);
}

TEST(Engine, RemoteStartsAtFirstUse) {
  const auto remote = std::make_shared<Loopback>(std::make_shared<SimulatedFiles>());
  QuorvexConfiguration configuration = ConfigurationOn(std::make_shared<SimulatedFiles>());
  configuration.Storage = eStorage::RemoteInstance;
  configuration.RICommunicator = remote;
  // A plain engine refuses the remote setting; only QuorvexRemoteEngine takes it.
  EXPECT_THROW(QuorvexEngine{configuration}, std::invalid_argument);
  {
    QuorvexRemoteEngine engine(configuration);
    EXPECT_THAT(remote->commands, IsEmpty());
    Transaction t = engine.GetTransaction();
    t.SynchronizeTables("a", "b");
    t.Insert("a", 1, 1)->Insert("b", 2, 2);
    t.Commit();
  }
  // A second engine on the same communicator finds the rows, which shows that they live on the
  // remote side and not in the engine that wrote them.
  EXPECT_THAT(KeysIn(QuorvexRemoteEngine(configuration).GetTransaction(), "b"), ElementsAre(2));
}

TEST_F(Catalogue, NumbersAndPlacesTables) {
  Fill("a/b", {1});
  Fill("mem_1", {2});
  Restart();
  Fill("far1", {3});
  Scheme& scheme = engine_->Scheme();
  // Numbers are used up by tables in memory too and the counter outlasts a restart: "a/b" takes
  // 10000001, "mem_1" takes 10000002 without a file, and "far1" gets 10000003.
  EXPECT_EQ(scheme.GetTablePathFromTableName("a/b"), "db/10000001");
  EXPECT_EQ(scheme.GetTablePathFromTableName("mem_1"), "MEMORY");
  EXPECT_EQ(scheme.GetTablePathFromTableName("far1"), "elsewhere/10000003");
  // A table in memory loses its rows at a restart, but its name stays in the catalogue.
  EXPECT_EQ(Begin().Count("mem_1"), 0U);
  EXPECT_THAT(scheme.GetUserTableNamesStartingWith(""), ElementsAre("a/b", "far1", "mem_1"));

  scheme.DeleteTable("far1");
  scheme.DeleteTable("unknown");
  EXPECT_THAT(files_->List("elsewhere"), IsEmpty());
  EXPECT_EQ(MessageOf([&] { Fill("a´", {1}); }), "Getting table \"@uta´\" from the schema failed!");
}

// A catalogue that has lost its counter gives numbers out again. A file under such a number holds a table
// that it no longer names, which must wait there to be restored; only remains too short for a table are
// cleared away.
TEST_F(Catalogue, LostCatalogueCostsNoTable) {
  const std::string catalogue = "db/_QuorvexSchema";
  const auto lose_catalogue = [&](SimulatedFiles& files) {
    for (const char* ending : {"", ".rol", ".rhp"}) files.Remove(catalogue + ending);
    // Makes the removal durable. Without it the later restart, which drops unsynced changes, could
    // bring the old catalogue back.
    files.SyncFolder("db");
  };
  const struct {
    const char* loss;
    std::function<void(SimulatedFiles&)> lose;
    const char* new_table;
  } cases[] = {
      {"deleted", lose_catalogue, "db/10000003"},
      {"emptied", [&](SimulatedFiles& files) { files.SetContent(catalogue, {}); }, "db/10000003"},
      {"zero-filled",
       [&](SimulatedFiles& files) { files.SetContent(catalogue, Bytes(files.Content(catalogue).size())); },
       "db/10000003"},
      {"deleted, and a table's creation cut short",
       [&](SimulatedFiles& files) {
         lose_catalogue(files);
         // Ten bytes are too short for a table, so number 1 may be given out again. In the other
         // cases files 1 and 2 hold tables and the new one gets 3.
         files.SetContent("db/10000001", Bytes(10, 7));
       },
       "db/10000001"},
  };
  std::vector<int> keys(2'000);
  std::iota(keys.begin(), keys.end(), 0);
  for (const auto& [loss, lose, new_table] : cases) {
    SCOPED_TRACE(loss);
    files_ = std::make_shared<SimulatedFiles>();
    Restart();
    Fill("a", keys);
    Fill("b", {1});
    Restart(lose);
    // Taken after the engine has opened, and compared once the new table is written and the engine
    // restarted again.
    const std::map<std::string, Bytes> before = {{"db/10000001", files_->Content("db/10000001")},
                                                 {"db/10000002", files_->Content("db/10000002")}};
    EXPECT_THAT(engine_->Scheme().GetUserTableNamesStartingWith(""), IsEmpty());

    Fill("new", {7});
    Restart();
    EXPECT_EQ(engine_->Scheme().GetTablePathFromTableName("new"), new_table);
    EXPECT_THAT(KeysIn(Begin(), "new"), ElementsAre(7));
    for (const auto& [path, content] : before) {
      // Skips a file that the new table has rightly taken over; every other file must be unchanged
      // byte for byte.
      if (path != new_table) {
        EXPECT_EQ(files_->Content(path), content) << path;
      }
    }
    Transaction t = Begin();
    // Without a third argument the source is a file path, so the table can be brought back
    // although the catalogue no longer knows it.
    t.RestoreTableFromTheOtherFile("b", "db/10000002");
    EXPECT_THAT(KeysIn(t, "b"), ElementsAre(1));
  }
}

TEST_F(Catalogue, RenameValidatesBeforeItReplaces) {
  Fill("a", {1});
  Fill("b", {2});
  Fill("far1", {3});
  Fill("mem_1", {4});
  Scheme& scheme = engine_->Scheme();
  // Renaming a table to itself, or renaming an unknown one, does nothing. The second call must not
  // harm "b", which is counted below.
  scheme.RenameTable("a", "a");
  scheme.RenameTable("unknown", "b");
  // "far1" lies in another folder and "mem_1" in memory, so neither can take over a table from the
  // main folder. The other two are not valid names.
  for (const char* refused : {"far1", "mem_1", "bad*", ""}) {
    EXPECT_CODE(scheme.RenameTable("a", refused), SCHEME_TABLE_RENAME_FAILED);
  }
  scheme.RenameTable("mem_1", "mem_2");
  for (const char* table : {"a", "b", "far1", "mem_2"}) EXPECT_EQ(Begin().Count(table), 1U) << table;

  // The open writer makes the rename wait. It goes through only after the transaction ends, and so
  // must carry key 5 along.
  Transaction holder = Begin();
  holder.Insert("a", 5, 5);
  auto renaming = InBackground([&] { scheme.RenameTable("a", "b"); });
  EXPECT_EQ(renaming.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
  holder.Commit();
  holder.Dispose();
  renaming.get();
  Restart();
  // The old row 2 of "b" is gone with its file, as the renamed table replaces the target instead
  // of merging into it.
  EXPECT_THAT(KeysIn(Begin(), "b"), ElementsAre(1, 5));
  EXPECT_FALSE(engine_->Scheme().IfUserTableExists("a") || files_->Exists("db/10000002"));
}

// The trie keeps such a key in a place of its own, and hands its value out only on demand.
TEST_F(Catalogue, NameThatBeginsAnotherKeepsItsData) {
  // The shorter name goes in first, so that "pets" then extends a key already present. The loop
  // does this for the table names, the resources, the primary index and the identity counters.
  for (const std::string name : {"pet", "pets"}) {
    Fill(name, {1});
    engine_->Resources().Insert(name, 7);
    Transaction t = Begin();
    t.ObjectInsert<int>("herd", {.Indexes = {QuorvexIndex::Primary(1, name)}, .Entity = 1});
    t.ObjectGetNewIdentity<int>("herd", AsBytes(name));
    t.Commit();
  }
  Restart();
  EXPECT_EQ(engine_->Resources().Select<int>("pet"), 7);
  Transaction t = Begin();
  EXPECT_EQ(t.Count("pet"), 1U);
  // The counter gave 1 before the restart, so 2 shows that it was found again and not started
  // afresh.
  EXPECT_EQ(t.ObjectGetNewIdentity<int>("herd", AsBytes("pet")), 2);
  EXPECT_TRUE(t.ObjectInsert<int>("herd", {.Indexes = {QuorvexIndex::Primary(1, "pet")}}).OldEntityWasFound);
}

TEST_F(Catalogue, TablesCanStayOpenBetweenTransactions) {
  engine_->Scheme().AutoCloseOpenTables = false;
  Fill("a", {1});
  // The transaction in Fill has ended, yet the file is still open, so exclusive access fails. The
  // rename below has to cope with that open file.
  EXPECT_THROW(files_->Open("db/10000001", FileAccess::kExclusive), std::system_error);
  engine_->Scheme().RenameTable("a", "b");
  EXPECT_THAT(KeysIn(Begin(), "b"), ElementsAre(1));
}

TEST_F(Catalogue, RestoreMovesAnotherTableIn) {
  Fill("target", {1});
  Fill("source", {2, 3});
  Transaction t = Begin();
  t.SynchronizeTables("target", "source");
  // Each failed restore must leave the target as it was: a table restored from itself, an unknown
  // table, and a path with no file.
  EXPECT_ANY_THROW(t.RestoreTableFromTheOtherFile("target", "target", true));
  EXPECT_ANY_THROW(t.RestoreTableFromTheOtherFile("target", "unknown", true));
  EXPECT_ANY_THROW(t.RestoreTableFromTheOtherFile("target", "db/no such file"));
  EXPECT_THAT(KeysIn(t, "target"), ElementsAre(1));

  // The rows move instead of being copied. "source" is empty afterwards but still usable, and both
  // tables take new rows in the same transaction.
  t.RestoreTableFromTheOtherFile("target", "source", true);
  t.Insert("target", 4, 4)->Insert("source", 5, 5);
  t.Commit();
  Restart();
  EXPECT_THAT(KeysIn(Begin(), "target"), ElementsAre(2, 3, 4));
  EXPECT_THAT(KeysIn(Begin(), "source"), ElementsAre(5));
}

TEST(Engine, BackupRestoresTheCatalogueAndItsTables) {
  const TempFolder scratch;
  {
    QuorvexConfiguration configuration;
    configuration.QuorvexDataFolderName = scratch / "db";
    configuration.Backup->SetBackupFolderName(scratch / "backup");
    QuorvexEngine engine(configuration);
    Transaction t = engine.GetTransaction();
    t.SynchronizeTables("a", "b");
    t.Insert("a", 1, 1)->Insert("b", 2, 2);
    t.Commit();
    t.Dispose();
    // The backup must record deletions as well, or "a" would come back in the restored copy.
    engine.Scheme().DeleteTable("a");
  }
  BackupRestorer restorer;
  restorer.BackupFolder = scratch / "backup";
  restorer.DataBaseFolder = scratch / "copy";
  restorer.StartRestoration();
  QuorvexEngine copy(scratch / "copy");
  EXPECT_THAT(copy.Scheme().GetUserTableNamesStartingWith(""), ElementsAre("b"));
  EXPECT_THAT(KeysIn(copy.GetTransaction(), "b"), ElementsAre(2));
}

}  // namespace
}  // namespace quorvex::test
