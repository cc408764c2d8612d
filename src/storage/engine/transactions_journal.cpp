/*
 * Records the table names of a multi-table commit in an internal table, lets the tables finish,
 * then removes the record. The constructor replays whatever records are left before new commits
 * can come. FinishTransaction runs under one mutex and stops once the fuse is blown, so the
 * journal holds at most one record at a time.
 */
#include "storage/engine/transactions_journal.h"

#include "storage/encoding/endian.h"
#include "storage/encoding/xml_serializator.h"
#include "storage/engine/fuse.h"
#include "storage/trie/ltrie.h"

namespace quorvex {
namespace {

constexpr std::string_view kJournalFileName = "_QuorvexTranJrnl";
// 10 << 20 is 10,485,760 bytes.
constexpr std::int64_t kMaxlengthOfTransactionFile = 10 << 20;

}  // namespace

TransactionsJournal::TransactionsJournal(const QuorvexConfiguration& configuration, Scheme& scheme,
                                         Fuse& fuse)
    : fuse_(fuse), records_(OpenInternalTable(configuration, kJournalFileName, "Quorvex.TranJournal")) {
  try {
    RestoreNotFinishedTransactions(scheme);
  } catch (...) {
    // Without a complete replay the engine must not go on, so the fuse is blown as well as the
    // error raised.
    fuse_.Blow("TransactionsCoordinator.RestoreNotFinishedTransaction");
    throw QuorvexException::Throw(eQuorvexExceptions::CLEAN_ROLLBACK_FILES_FOR_FINISHED_TRANSACTIONS_FAILED);
  }
}

void TransactionsJournal::RestoreNotFinishedTransactions(Scheme& scheme) {
  for (LTrieRow& record : records_->Iterate({}, /*useCache=*/true, /*lazy=*/false)) {
    const Bytes& names = record.GetFullValue(/*useCache=*/true).value();
    for (const std::string& name : XmlSerializator::DeserializeXmlAcrossLines(AsText(names))) {
      scheme.FinishPendingCommit(name);
    }
  }
  // Last, so that an interrupted replay is simply run again.
  records_->RemoveAll(/*withFileRecreation=*/true);
}

void TransactionsJournal::FinishTransaction(const std::vector<std::shared_ptr<LTrie>>& tables) {
  const std::lock_guard guard(mutex_);
  try {
    // After a failure the journal may hold a record that is still needed, and must stay as it is.
    fuse_.Require();
    std::vector<std::string> names;
    for (const auto& table : tables) names.push_back(table->TableName());
    // Counting from 1 in each run is enough, because the replay has emptied the journal.
    const auto key = EncodeOrdered(++transaction_number_);
    records_->Add(key, AsBytes(XmlSerializator::SerializeXml(names)));
    // Must be durable before the first table finishes, or a crash in between would leave some
    // tables committed and others undone.
    records_->Commit();

    for (const auto& table : tables) table->ITRCommitFinished();

    records_->Remove(key);
    records_->Commit();
    // The only record has just been removed, so recreating the file loses nothing.
    if (records_->Storage().Length() > kMaxlengthOfTransactionFile) records_->RemoveAll(true);
  } catch (...) {
    // Require may be what threw, and then the fuse is blown already.
    if (fuse_.IsIntact()) fuse_.Blow("TransactionsCoordinator.Commit FinishTransaction");
    for (const auto& table : tables) table->SetNotOperable();
    throw;
  }
}

void TransactionsJournal::Dispose() {
  const std::lock_guard guard(mutex_);
  records_->Dispose();
}

}  // namespace quorvex
