#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "storage/trie/key_range.h"
#include "storage/trie/ltrie_row.h"

namespace quorvex {

class LTrieWriteCache;

// A lazy, single-pass walk in key order; also an input range of rows. It holds no lock between steps, so a
// walk that spans a commit may show rows of both states. One thread at a time.
class LTrieCursor {
 public:
  class Iterator {
   public:
    using value_type = LTrieRow;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(LTrieCursor& cursor) : cursor_(&cursor) { ++*this; }
    LTrieRow& operator*() const { return cursor_->current_; }
    Iterator& operator++() {
      if (!cursor_->Next(cursor_->current_)) cursor_ = nullptr;
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return cursor_ == nullptr; }

   private:
    LTrieCursor* cursor_;
  };

  // A walk over no rows.
  LTrieCursor() = default;

  // Overwrites `row` with the next one, reusing its buffers; false at the end. An error ends the walk.
  bool Next(LTrieRow& row);

  Iterator begin() { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  friend class LTrie;

  // A kid that the walk has yet to visit.
  struct Pending {
    Link link;
    std::uint32_t depth;  // Of the node that holds the kid, plus one.
    bool is_node;
    bool on_start_path;  // Reached by the first `depth` bytes of the start key or prefix.
    bool past_start;     // A node all of whose keys come after the start key.
  };

  LTrieCursor(std::shared_ptr<LTrie> trie, Link top, KeyRange range, bool useCache, bool with_values);

  bool Advance(LTrieWriteCache& cache, LTrieRow& row);
  void Begin(LTrieWriteCache& cache);
  void CutPrefixToTriePaths(LTrieWriteCache& cache);
  void Expand(LTrieWriteCache& cache, const Pending& node);
  bool TakeRow(LTrieWriteCache& cache, const Pending& kid, LTrieRow& row);
  bool Skips();
  // Negative when the walk meets `a` before `b`.
  int WalkOrder(ByteSpan a, ByteSpan b) const;

  std::shared_ptr<LTrie> trie_;
  std::int64_t table_fix_time_ = 0;
  Link top_ = kNoLink;
  KeyRange range_;
  bool use_cache_ = false;
  bool with_values_ = false;

  bool begun_ = false;
  bool start_passed_ = true;
  std::vector<Pending> pending_;  // The next kid is last.
  std::int64_t node_bytes_read_ = 0;
  LTrieRow current_;
};

}  // namespace quorvex
