/*
 * Keeps the benchmark's table in an SQLite file, opened with full syncs and a memory map. The
 * insert and update statements are prepared once and run through Write, while each read prepares
 * its own select. Load wraps its inserts in one transaction; Update opens none, so SQLite commits
 * each one by itself. Expect turns an unexpected status into an exception with the connection's
 * last message.
 */
#include <stdexcept>
#include <string>

#include <sqlite3.h>

#include "store.h"

namespace storage_bench {
namespace {

constexpr std::int64_t kMapSize = std::int64_t{1} << 30;

class SqliteStore final : public Store {
 public:
  explicit SqliteStore(const std::string& folder) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open((folder + "/table").c_str(), &database);
    // SQLite usually gives a handle even when the open fails; owning it first lets Expect read its
    // message and gets it closed after the throw.
    database_.reset(database);
    Expect(status, SQLITE_OK);
    // Durable commits, as ours and LMDB's, and reads through a mapped file, as theirs.
    Execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
    Execute(("PRAGMA mmap_size = " + std::to_string(kMapSize)).c_str());
    // A build may cap the map silently.
    if (Number("PRAGMA mmap_size") < kMapSize) throw std::runtime_error("SQLite: the file cannot be mapped");
    Execute("CREATE TABLE IF NOT EXISTS t (k INTEGER PRIMARY KEY, v BLOB) WITHOUT ROWID");
    insert_ = Prepare("INSERT INTO t (k, v) VALUES (?1, ?2)");
    update_ = Prepare("UPDATE t SET v = ?2 WHERE k = ?1");
  }

  void Load(Keys keys) override {
    Execute("BEGIN");
    for (const Key key : keys) Write(insert_.get(), key, 0);
    Execute("COMMIT");
  }

  void Get(Keys keys) override {
    const Statement select = Prepare("SELECT v FROM t WHERE k = ?1");
    // One transaction around all the lookups; otherwise each select would start and end its own.
    Execute("BEGIN");
    for (const Key key : keys) {
      sqlite3_bind_int64(select.get(), 1, key);
      Expect(sqlite3_step(select.get()), SQLITE_ROW);
      CheckValue(key, Blob(select.get(), 0));
      // Comes after the check, because a reset invalidates the memory that Blob points to. It also
      // readies the statement for the next key.
      sqlite3_reset(select.get());
    }
    Execute("COMMIT");
  }

  std::size_t Scan() override {
    const Statement select = Prepare("SELECT k, v FROM t");
    std::size_t count = 0;
    for (; sqlite3_step(select.get()) == SQLITE_ROW; ++count) {
      CheckValue(sqlite3_column_int64(select.get(), 0), Blob(select.get(), 1));
    }
    return count;
  }

  void Update(Key key, int version) override { Write(update_.get(), key, version); }

 private:
  struct Release {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Release>;

  // The span points into SQLite's memory and holds until the statement is stepped, reset or
  // finalized.
  static std::span<const std::uint8_t> Blob(sqlite3_stmt* statement, int column) {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
  }

  void Expect(int status, int expected) const {
    if (status != expected)
      throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(database_.get()));
  }

  void Execute(const char* sql) {
    Expect(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
  }

  std::int64_t Number(const char* sql) {
    const Statement statement = Prepare(sql);
    Expect(sqlite3_step(statement.get()), SQLITE_ROW);
    return sqlite3_column_int64(statement.get(), 0);
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Expect(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr), SQLITE_OK);
    return Statement(statement);
  }

  void Write(sqlite3_stmt* statement, Key key, int version) {
    FillValue(key, version, value_);
    sqlite3_bind_int64(statement, 1, key);
    // SQLITE_STATIC makes SQLite read value_ in place, so the buffer must stay unchanged until the
    // step is done.
    sqlite3_bind_blob(statement, 2, value_, kValueSize, SQLITE_STATIC);
    Expect(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_reset(statement);
  }

  // Declared before the statements, so it is destroyed after them: sqlite3_close refuses while a
  // statement is not finalized.
  std::unique_ptr<sqlite3, Release> database_;
  Statement insert_;
  Statement update_;
  std::uint8_t value_[kValueSize];
};

}  // namespace

std::unique_ptr<Store> OpenSqlite(const std::string& folder) { return std::make_unique<SqliteStore>(folder); }

}  // namespace storage_bench
