// Reservations, visibility and threads.

#include <latch>
#include <random>

#include "storage/engine/engine_bed.h"

namespace quorvex::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Transactions = EngineTest;
using enum eQuorvexExceptions;
using enum eTransactionTablesLockTypes;

bool StillWaits(const auto& future) {
  return future.wait_for(std::chrono::milliseconds(20)) == std::future_status::timeout;
}

TEST_F(Transactions, WhoSeesUncommittedWrites) {
  Fill("t", {1});
  Transaction t = Begin();
  t.Insert("t", 2, 2);
  const auto through_it = [&] { return t.Count("t"); };
  const auto through_another = [&] { return Begin().Count("t"); };
  EXPECT_EQ(through_it(), 2U);
  EXPECT_FALSE((t.Select<int, int>("t", 2, /*AsReadVisibilityScope=*/true).Exists()));
  // What is seen depends on the thread as well as the transaction: the same `t`, read from another
  // thread, gives only the 1 committed row until dirty reads are switched on.
  EXPECT_EQ(InBackground(through_it).get(), 1U);
  EXPECT_EQ(InBackground(through_another).get(), 1U);
  t.SetReadVisibilityScopeModifier_DirtyRead(true);
  EXPECT_EQ(InBackground(through_it).get(), 2U);
  t.Commit();
  EXPECT_EQ(InBackground(through_another).get(), 2U);
}

TEST_F(Transactions, SynchronizeTablesRules) {
  Transaction t = Begin();
  // The empty call fails and yet uses up the transaction's one reservation, so the valid call
  // after it is refused too.
  EXPECT_CODE(t.SynchronizeTables(), TRANSACTION_TABLES_RESERVATION_LIST_MUSTBEFILLED);
  EXPECT_CODE(t.SynchronizeTables("a"), TRANSACTION_TABLES_RESERVATION_CANBEDONE_ONCE);

  t = Begin();
  t.Insert("a", 1, 1);
  EXPECT_CODE(t.SynchronizeTables("a", "b"), TRANSACTION_TABLES_RESERVATION_FAILED);
  EXPECT_THAT(MessageOf([&] { t.Insert("b", 1, 1); }),
              HasSubstr("Put table \"b\" into tran.SynchronizeTables"));
  // The refused insert ended the transaction, so nothing is left to commit and the row in "a" is
  // lost as well.
  EXPECT_CODE(t.Commit(), TRANSACTION_DOESNT_EXIST);
  EXPECT_EQ(Begin().Count("a"), 0U);
}

TEST_F(Transactions, AnEndedTransactionCannotTouchItsSuccessor) {
  Transaction old = Begin();
  old.Insert("t", 1, 1);
  // A thread has one transaction at a time, so this call ends `old` and drops its uncommitted key
  // 1. Disposing of `old` later must leave `current` able to commit.
  Transaction current = Begin();
  current.Insert("t", 2, 2);
  EXPECT_CODE(old.Insert("t", 3, 3), TRANSACTION_DOESNT_EXIST);
  EXPECT_CODE(old.Commit(), TRANSACTION_DOESNT_EXIST);
  EXPECT_EQ(old.Count("t"), 0U);
  old.Dispose();
  current.Commit();

  // A transaction can go on after its commit. Key 4 stays uncommitted and goes when the Begin
  // below ends `current`, so just key 2 remains.
  current.Insert("t", 4, 4);
  EXPECT_CODE(InBackground([&] { current.Insert("t", 5, 5); }).get(), TRANSACTION_CANBEUSED_FROM_ONE_THREAD);
  EXPECT_THAT(KeysIn(Begin(), "t"), ElementsAre(2));
}

TEST_F(Transactions, WritersWaitOnlyForMatchingReservations) {
  Transaction t = Begin();
  t.SynchronizeTables("pet*");
  InBackground([&] { Fill("other", {1}); }).get();
  auto blocked = InBackground([&] { Fill("pet1", {1}); });
  // A commit keeps the reservation; it is the end of the transaction, brought about by the next
  // Begin, that lets the writer in.
  t.Commit();
  EXPECT_TRUE(StillWaits(blocked));
  t = Begin();
  blocked.get();

  t.Insert("pet1", 2, 2);
  blocked = InBackground([&] { Fill("pet1", {3}); });
  EXPECT_TRUE(StillWaits(blocked));
  engine_->Dispose();
  EXPECT_CODE(blocked.get(), DB_IS_NOT_OPERABLE);
}

TEST_F(Transactions, ARingOfWaitersLosesExactlyOne) {
  engine_->Configuration().NotifyAhead_WhenWriteTablePossibleDeadlock = false;
  for (const int size : {2, 3, 8}) {
    // No writer asks for its second table until each holds its first; otherwise one could take
    // both and finish. With size 3, writer 0 then waits for table 1, 1 for 2 and 2 for 0.
    std::latch all_hold_one(size);
    std::vector<std::future<std::optional<eQuorvexExceptions>>> writers;
    for (int i = 0; i < size; ++i) {
      writers.push_back(InBackground([&, i] {
        Transaction t = Begin();
        t.Insert(std::to_string(i), i, i);
        all_hold_one.arrive_and_wait();
        return CodeOf([&] { t.Insert(std::to_string((i + 1) % size), i, i); });
      }));
    }
    std::vector<eQuorvexExceptions> errors;
    for (auto& writer : writers) {
      if (const auto code = writer.get()) errors.push_back(*code);
    }
    // The loser's transaction ends with its lambda, which frees a table and lets the others finish
    // in turn.
    EXPECT_THAT(errors, ElementsAre(TRANSACTION_IN_DEADLOCK)) << size;
  }
}

TEST_F(Transactions, TableLockSessions) {
  // The session is dropped as soon as it is granted, so a finished future means that the lock
  // could be had.
  const auto ask = [&](eTransactionTablesLockTypes kind, std::string table) {
    return InBackground([=, this] { engine_->GetTransaction(kind, {table}); });
  };
  const Transaction replaced = engine_->GetTransaction(EXCLUSIVE, {"pet1"});
  Transaction shared = engine_->GetTransaction(SHARED, {"pet1"});
  ask(SHARED, "pet1").get();
  ask(EXCLUSIVE, "other").get();
  auto exclusive = ask(EXCLUSIVE, "pet*");
  EXPECT_TRUE(StillWaits(exclusive));
  shared.Dispose();
  exclusive.get();
}

// Writers add one to a counter in two tables and a nested table; readers check what they can rely on.
TEST_F(Transactions, EightThreadsLoseNoUpdate) {
  constexpr int kRounds = 100;
  const std::string tables[] = {"a", "b", "mem_c"};
  std::atomic<int> commits = 0;
  const auto write = [&](int seed) {
    std::mt19937 random(seed);
    for (int round = 0; round < kRounds; ++round) {
      Transaction t = Begin();
      const std::size_t left_out = random() % 3;
      // Writers pick pairs in differing orders, such as "mem_c" then "a" when `left_out` is 1.
      // Reserving both at once avoids a deadlock and keeps other writers away between the read and
      // the insert.
      t.SynchronizeTables(tables[(left_out + 1) % 3], tables[(left_out + 2) % 3]);
      // A doomed round writes -1 and leaves without a commit; if one leaked, readers would meet a
      // fallen counter or a key with a foreign value.
      const bool doomed = random() % 4 == 0;
      for (const std::size_t offset : {1, 2}) {
        const std::string& table = tables[(left_out + offset) % 3];
        const int next = t.Select<int, int>(table, 0).Value() + 1;
        t.Insert(table, 0, doomed ? -1 : next);
        t.InsertTable(table, 1, 0).Insert(next, doomed ? -1 : next);
      }
      if (doomed) continue;
      t.Commit();
      ++commits;
    }
  };
  const auto read = [&](int seed) {
    const std::string& table = tables[seed % 3];
    for (int round = 0, last = 0; round < kRounds; ++round) {
      const Transaction t = Begin();
      const int counter = t.Select<int, int>(table, 0).Value();
      ASSERT_GE(counter, last);
      last = counter;
      const auto nested = t.SelectDictionary<int, int, int>(table, 1, 0);
      for (const auto& [key, value] : nested) ASSERT_EQ(key, value);
      // The counter is read first and a commit adds to both, so commits in between can only make
      // the nested table longer.
      ASSERT_GE(std::ssize(nested), counter);
    }
  };
  std::vector<std::future<void>> threads;
  for (int i = 0; i < 8; ++i) threads.push_back(InBackground([&, i] { i % 2 == 0 ? write(i) : read(i); }));
  for (auto& thread : threads) thread.get();

  int total = 0;
  for (const std::string& table : tables) total += Begin().Select<int, int>(table, 0).Value();
  // Each commit raises two of the three counters by one.
  EXPECT_EQ(total, 2 * commits);
}

}  // namespace
}  // namespace quorvex::test
