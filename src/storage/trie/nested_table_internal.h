#pragma once

#include <cstdint>

#include "storage/trie/ltrie.h"

namespace quorvex {

// A complete table whose root record lies in a 64-byte slot of a row's value, and whose nodes and records
// lie in the file of the top-level (master) table. All openers of one slot share one object.
//
// It commits and rolls back with its master, and follows its row when that moves or changes its key. When
// the row is overwritten or removed it reads as empty and refuses writes with TableNotOperableException,
// until the slot is opened for writing again or the change is rolled back.
class NestedTableInternal final : public LTrie {
 public:
  // Made by LTrie::GetTable.
  NestedTableInternal(LTrie& parent, ByteSpan key, std::uint32_t shift, std::uint64_t serial);

  // The view that the calling thread should read: the committed one, unless this thread has opened a nested
  // table of the master for writing, or written to one, since the master's last commit or rollback.
  bool UseCache() const;
  // Ends one opening. After the last, the table lives on only while it has uncommitted changes or open
  // nested tables of its own. Never raises.
  void CloseTable();
  std::uint32_t quantityOpenReads() const;

 private:
  friend class LTrie;
  friend class NestedTablesCoordinator;

  enum class State {
    kNamed,     // Only read so far, by looking its row up; the writer does not know its slot.
    kAttached,  // The writer holds its root, to be written to `root_start_`.
    kEmptied,   // Its row was overwritten or removed.
  };

  LTrieRootNode RootOf(bool useCache) override;
  void BeginWrite() override;
  bool IsAttached() const override { return state_ == State::kAttached; }
  void ReleaseIfUnused() override;

  bool IsUnused() const;
  void Attach(std::int64_t root_start);
  void Empty();
  LTrieRootNode ReadRootOfRow(ByteSpan key, bool useCache);

  LTrie* parent_;  // Null once the parent has let go of it.
  const std::uint32_t shift_from_value_start_;
  const std::uint64_t serial_;
  Bytes key_;
  Bytes committed_key_;
  State state_ = State::kNamed;
  std::int64_t root_start_ = 0;
  std::int64_t committed_root_stamp_ = 0;  // The master's stamp when `committed_root_` was read.
  std::uint32_t open_count_ = 0;
};

}  // namespace quorvex
