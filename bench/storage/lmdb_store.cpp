/*
 * Keeps the benchmark's table in the unnamed database of one LMDB environment. The constructor
 * creates, sizes and opens the environment and gets the table's handle, which later transactions
 * reuse. Load and Update both go through Write, which makes one commit per call, while Get and
 * Scan each run in one read-only transaction and check the values where LMDB holds them, without a
 * copy.
 */
#include <cstring>
#include <stdexcept>

#include <lmdb.h>

#include "store.h"

namespace storage_bench {
namespace {

// The most the database may grow to, 8 GiB. The operand is a size_t because 8 << 30 does not fit
// in an int.
constexpr std::size_t kMapSize = std::size_t{8} << 30;

void Check(int status) {
  if (status != MDB_SUCCESS) throw std::runtime_error(std::string("LMDB: ") + mdb_strerror(status));
}

std::span<const std::uint8_t> BytesOf(const MDB_val& value) {
  return {static_cast<const std::uint8_t*>(value.mv_data), value.mv_size};
}

class LmdbStore final : public Store {
 public:
  explicit LmdbStore(const std::string& folder) {
    MDB_env* environment = nullptr;
    Check(mdb_env_create(&environment));
    // Owned before the next checks, so that a throw still closes the environment.
    environment_.reset(environment);
    Check(mdb_env_set_mapsize(environment, kMapSize));
    Check(mdb_env_open(environment, folder.c_str(), 0, 0644));
    Transaction transaction = Begin(0);
    // MDB_INTEGERKEY compares keys as native integers, not byte by byte; on a little-endian
    // machine 256 would otherwise come before 1.
    Check(mdb_dbi_open(transaction.get(), nullptr, MDB_INTEGERKEY, &table_));
    // A commit frees the transaction even when it fails, so ownership is released first, or the
    // deleter would abort a freed handle.
    Check(mdb_txn_commit(transaction.release()));
  }

  void Load(Keys keys) override { Write(keys, 0); }

  void Get(Keys keys) override {
    const Transaction transaction = Begin(MDB_RDONLY);
    for (Key key : keys) {
      MDB_val stored_key{sizeof key, &key};
      MDB_val value;
      Check(mdb_get(transaction.get(), table_, &stored_key, &value));
      CheckValue(key, BytesOf(value));
    }
  }

  std::size_t Scan() override {
    const Transaction transaction = Begin(MDB_RDONLY);
    MDB_cursor* opened = nullptr;
    Check(mdb_cursor_open(transaction.get(), table_, &opened));
    // Declared after the transaction, so the cursor closes before the transaction ends.
    const std::unique_ptr<MDB_cursor, Release> cursor(opened);
    std::size_t count = 0;
    for (MDB_val stored_key, value; mdb_cursor_get(opened, &stored_key, &value, MDB_NEXT) == 0; ++count) {
      Key key;
      std::memcpy(&key, stored_key.mv_data, sizeof key);
      CheckValue(key, BytesOf(value));
    }
    return count;
  }

  void Update(Key key, int version) override { Write({&key, 1}, version); }

 private:
  struct Release {
    void operator()(MDB_env* environment) const { mdb_env_close(environment); }
    void operator()(MDB_txn* transaction) const { mdb_txn_abort(transaction); }
    void operator()(MDB_cursor* cursor) const { mdb_cursor_close(cursor); }
  };
  using Transaction = std::unique_ptr<MDB_txn, Release>;

  Transaction Begin(unsigned flags) {
    MDB_txn* transaction = nullptr;
    Check(mdb_txn_begin(environment_.get(), nullptr, flags, &transaction));
    return Transaction(transaction);
  }

  void Write(Keys keys, int version) {
    Transaction transaction = Begin(0);
    std::uint8_t bytes[kValueSize];
    for (Key key : keys) {
      FillValue(key, version, bytes);
      MDB_val stored_key{sizeof key, &key};
      MDB_val value{kValueSize, bytes};
      Check(mdb_put(transaction.get(), table_, &stored_key, &value, 0));
    }
    Check(mdb_txn_commit(transaction.release()));
  }

  std::unique_ptr<MDB_env, Release> environment_;
  MDB_dbi table_ = 0;
};

}  // namespace

std::unique_ptr<Store> OpenLmdb(const std::string& folder) { return std::make_unique<LmdbStore>(folder); }

}  // namespace storage_bench
