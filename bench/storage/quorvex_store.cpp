/*
 * Keeps the benchmark's table in a Quorvex engine that stays open as long as the store. Writes
 * take a transaction, insert values built in one shared buffer and commit once; reads go through
 * Reader, which turns lazy loading of values off, and check every value they meet.
 */
#include "storage/quorvex.h"
#include "store.h"

namespace storage_bench {
namespace {

using quorvex::ByteSpan;
using quorvex::Transaction;

constexpr std::string_view kTable = "table";

class QuorvexStore final : public Store {
 public:
  explicit QuorvexStore(const std::string& folder) : engine_(folder) {}

  void Load(Keys keys) override {
    Transaction transaction = engine_.GetTransaction();
    for (const Key key : keys) transaction.Insert(kTable, key, ValueOf(key, 0));
    transaction.Commit();
  }

  void LoadSorted(Keys keys) override {
    Transaction transaction = engine_.GetTransaction();
    // Hands the ordering to the engine's own key sorter, in place of the sort in
    // Store::LoadSorted.
    for (const Key key : keys) transaction.InsertRandomKeySorter(kTable, key, ValueOf(key, 0));
    transaction.Commit();
  }

  void Get(Keys keys) override {
    const Transaction transaction = Reader();
    for (const Key key : keys) CheckValue(key, transaction.Select<Key, ByteSpan>(kTable, key).Value());
  }

  std::size_t Scan() override {
    const Transaction transaction = Reader();
    std::size_t count = 0;
    for (const auto& row : transaction.SelectForward<Key, ByteSpan>(kTable)) {
      CheckValue(row.Key(), row.Value());
      ++count;
    }
    return count;
  }

  void Update(Key key, int version) override {
    Transaction transaction = engine_.GetTransaction();
    transaction.Insert(kTable, key, ValueOf(key, version));
    transaction.Commit();
  }

 private:
  // For work that reads every value it meets.
  Transaction Reader() {
    Transaction transaction = engine_.GetTransaction();
    transaction.SetValuesLazyLoadingIsOn(false);
    return transaction;
  }

  // The result views value_, which the next call overwrites, so each value must be inserted before
  // the next one is built.
  ByteSpan ValueOf(Key key, int version) {
    FillValue(key, version, value_);
    return value_;
  }

  quorvex::QuorvexEngine engine_;
  std::uint8_t value_[kValueSize];
};

}  // namespace

std::unique_ptr<Store> OpenQuorvex(const std::string& folder) {
  return std::make_unique<QuorvexStore>(folder);
}

}  // namespace storage_bench
