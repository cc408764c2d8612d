#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "storage/engine/scheme.h"

namespace quorvex {

// Makes a commit over several tables all-or-nothing. The durable record that names the tables is the commit
// point: without it the next opening undoes their first phases, with it the next start completes them.
class TransactionsJournal {
 public:
  // Completes the commits that the last run recorded, then starts an empty journal.
  TransactionsJournal(const QuorvexConfiguration& configuration, Scheme& scheme, Fuse& fuse);

  // The second phase, for tables whose first phase is complete. A failure blows the fuse and leaves the
  // tables unusable, for the next start to settle.
  void FinishTransaction(const std::vector<std::shared_ptr<LTrie>>& tables);

  void Dispose();

 private:
  void RestoreNotFinishedTransactions(Scheme& scheme);

  Fuse& fuse_;
  const std::shared_ptr<LTrie> records_;
  std::mutex mutex_;
  std::uint64_t transaction_number_ = 0;
};

}  // namespace quorvex
