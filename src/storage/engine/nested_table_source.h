#pragma once

#include "storage/engine/table_source.h"

namespace quorvex {

class TransactionUnit;

// One opening of a nested table. The handle, its rows and its selections share it, so the table stays open
// until the last of them is gone or the handle is closed.
class NestedTableSource final : public ITableSource, public std::enable_shared_from_this<NestedTableSource> {
 public:
  // With no table it reads as empty and drops writes; with no writer it refuses them.
  explicit NestedTableSource(std::shared_ptr<NestedTableInternal> table = nullptr,
                             std::shared_ptr<TransactionUnit> writer = nullptr);
  ~NestedTableSource() override { Close(); }

  // Both give one with no table when the parent or the key is null.
  static std::shared_ptr<NestedTableSource> ForReading(const ReadView& parent, NullableByteSpan key,
                                                       std::uint32_t tableIndex);
  static std::shared_ptr<NestedTableSource> ForWriting(const WriteView& parent, NullableByteSpan key,
                                                       std::uint32_t tableIndex,
                                                       std::shared_ptr<TransactionUnit> writer);
  // A table one level down, writable if this one is.
  std::shared_ptr<NestedTableSource> Open(NullableByteSpan key, std::uint32_t tableIndex);

  ReadView Read(std::string_view, bool AsReadVisibilityScope) override;
  WriteView Write(std::string_view) override;
  bool IsWritable() const { return writer_ != nullptr; }
  void Close();

 private:
  void RequireOpen() const;

  const std::shared_ptr<NestedTableInternal> table_;
  const std::shared_ptr<TransactionUnit> writer_;
  std::atomic<bool> closed_ = false;
};

}  // namespace quorvex
