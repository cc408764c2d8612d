#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "storage/encoding/exception.h"
#include "storage/encoding/locks.h"
#include "storage/trie/write_cache.h"

namespace quorvex {

class LTrie;

// What a top-level table shares with its nested tables. Each of their operations holds `mutex` throughout,
// so no reader ever sees part of a write or of a commit.
struct TableCore {
  explicit TableCore(std::unique_ptr<IStorage> table_storage)
      : storage(std::move(table_storage)), mutex(storage->Mutex()), cache(*storage) {}

  void RequireOperable() const {
    if (!operable) throw TableNotOperableException(name);
  }
  // Links that were read before the files were re-created or replaced lead nowhere.
  void RequireFixTime(std::int64_t fix_time) const {
    if (fix_time != storage->StorageFixTime()) {
      throw QuorvexException::Throw(eQuorvexExceptions::TABLE_WAS_CHANGED_LINKS_ARE_NOT_ACTUAL);
    }
  }

  const std::unique_ptr<IStorage> storage;
  std::recursive_mutex& mutex;
  LTrieWriteCache cache;
  LTrie* master = nullptr;  // Alive while `operable` is set.
  std::string name;
  std::atomic<bool> operable = true;
  std::atomic<std::int64_t> stamp = NextChangeStamp();
  ThreadId writer = kNoThread;
  std::atomic<ThreadId> nested_writer = kNoThread;
};

}  // namespace quorvex
