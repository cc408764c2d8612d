#pragma once

#include <string>

#include "storage/encoding/locks.h"

namespace quorvex {

// What a table offers to the transaction that writes it.
class ITransactable {
 public:
  virtual ~ITransactable() = default;

  virtual void SingleCommit() = 0;
  virtual void SingleRollback() = 0;
  // The two phases of a commit over several tables, and the undoing of the first.
  virtual void ITRCommit() = 0;
  virtual void ITRCommitFinished() = 0;
  virtual void ITRRollBack() = 0;
  // Rolls back what was not committed.
  virtual void TransactionIsFinished(ThreadId transactionThreadId) = 0;

  virtual std::string TableName() const = 0;
  virtual void SetTableName(std::string name) = 0;
  // Names the thread that has taken the table for writing.
  virtual void ModificationThreadId(ThreadId transactionThreadId) = 0;
};

}  // namespace quorvex
