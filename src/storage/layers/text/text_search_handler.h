#pragma once

#include <exception>
#include <string_view>

#include "storage/engine/transaction.h"
#include "storage/layers/text/indexing_pass.h"

namespace quorvex {

// One transaction's text changes. Each is written at once as the document's pending word list; the commit
// then indexes the document, or queues it for the background indexer.
class TextSearchHandler final : public ICommitListener {
 public:
  enum class eInsertMode { Insert = 0, Append = 1, Remove = 2 };

  void InsertDocumentText(Transaction& tran, std::string_view tableName, NullableByteSpan documentId,
                          std::string_view containsWords, std::string_view fullMatchWords,
                          bool deferredIndexing, int containsMinimalLength, eInsertMode iMode);

  // After a failure it raises the same error again, until the transaction is rolled back.
  void BeforeCommit(Transaction& tran) override;
  void AfterCommit(Transaction& tran) override;

 private:
  // Every table that was written since the last commit has an entry here, with or without ids.
  DocumentsByTable changed_;
  DocumentsByTable deferred_;
  std::exception_ptr failed_pass_;
};

}  // namespace quorvex
