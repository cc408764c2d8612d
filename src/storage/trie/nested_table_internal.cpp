/*
 * Finds the root of a table that lives in a row's value, and ties its writes and lifetime to its
 * parent. Live reads look the slot up by `key_` until Attach has loaded the root into the writer,
 * and use the writer's root from then on. Committed reads go by `committed_key_` and keep the root
 * until the core's stamp changes. Writing needs an attached table, and Empty ends that state.
 */
#include "storage/trie/nested_table_internal.h"

#include "storage/trie/generation_map.h"
#include "storage/trie/nested_tables_coordinator.h"
#include "storage/trie/table_core.h"

namespace quorvex {

NestedTableInternal::NestedTableInternal(LTrie& parent, ByteSpan key, std::uint32_t shift,
                                         std::uint64_t serial)
    : LTrie(parent.core_),
      parent_(&parent),
      shift_from_value_start_(shift),
      serial_(serial),
      key_(CopyBytes(key)),
      committed_key_(key_) {}

bool NestedTableInternal::UseCache() const { return core_->nested_writer != CurrentThreadId(); }

void NestedTableInternal::CloseTable() {
  // Releasing may drop the registry's pointer to this table. Declared before the lock, this one
  // outlives it, so the mutex is unlocked first.
  const std::shared_ptr<LTrie> keep_alive = shared_from_this();
  const Lock lock(core_->mutex);
  if (open_count_ > 0) --open_count_;
  ReleaseIfUnused();
}

std::uint32_t NestedTableInternal::quantityOpenReads() const {
  const Lock lock(core_->mutex);
  return open_count_;
}

bool NestedTableInternal::IsUnused() const { return open_count_ == 0 && !modified_ && nested_->empty(); }

void NestedTableInternal::ReleaseIfUnused() {
  if (!IsUnused() || !parent_) return;
  // Release clears `parent_`, so the parent is remembered here. It may itself have been kept only
  // by this table, hence the step upwards.
  LTrie& parent = *parent_;
  parent.nested_->Release(*this);
  parent.ReleaseIfUnused();
}

LTrieRootNode NestedTableInternal::RootOf(bool useCache) {
  if (!parent_) return {};
  if (!useCache) return state_ == State::kNamed ? ReadRootOfRow(key_, false) : LTrie::RootOf(false);
  // The row may lie elsewhere after each commit, so its committed slot is found by its key.
  if (const std::int64_t stamp = core_->stamp; stamp != committed_root_stamp_) {
    committed_root_ = ReadRootOfRow(committed_key_, true);
    committed_root_stamp_ = stamp;
  }
  return committed_root_;
}

LTrieRootNode NestedTableInternal::ReadRootOfRow(ByteSpan key, bool useCache) {
  const std::int64_t root_start = parent_->FindSlot(key, shift_from_value_start_, useCache);
  return root_start == 0 ? LTrieRootNode() : core_->cache.RootNodeRead(useCache, root_start);
}

void NestedTableInternal::BeginWrite() {
  // Checked first, so that a refused write marks neither this table nor its ancestors as changed.
  if (!IsAttached()) throw TableNotOperableException(core_->name);
  parent_->BeginWrite();
  modified_.store(true, std::memory_order_relaxed);
  core_->nested_writer.store(CurrentThreadId(), std::memory_order_relaxed);
}

void NestedTableInternal::Attach(std::int64_t root_start) {
  writer_->Reset(core_->cache.RootNodeRead(false, root_start));
  root_start_ = root_start;
  state_ = State::kAttached;
}

void NestedTableInternal::Empty() {
  nested_->RemoveAll();
  writer_->Reset({});
  state_ = State::kEmptied;
  modified_ = false;
}

}  // namespace quorvex
