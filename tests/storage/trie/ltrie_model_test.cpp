// Seeded random work on a table, compared with a std::map.

#include <random>

#include "storage/trie/trie_bed.h"

namespace quorvex::test {
namespace {

using Kind = KeyRange::Kind;
using RowList = std::vector<std::pair<Bytes, NullableBytes>>;

// Works out by plain filtering what a walk over the table must give. Multiplying comparisons by
// the sign makes "before" mean earlier in the walk: going backward from "b", the key "c" compares
// as 1, becomes -1 and is dropped.
RowList ExpectedWalk(const Rows& rows, const KeyRange& range) {
  RowList all(rows.begin(), rows.end());
  const int sign = range.direction == Direction::kForward ? 1 : -1;
  if (sign < 0) std::ranges::reverse(all);
  // True means that the row is dropped.
  std::erase_if(all, [&](const auto& row) {
    const int to_start = sign * CompareKeys(row.first, range.start);
    const int to_stop = sign * CompareKeys(row.first, range.stop);
    const bool before_start = range.includeStartKey ? to_start < 0 : to_start <= 0;
    switch (range.kind) {
      case Kind::kStartFrom:
        return before_start;
      case Kind::kFromTo:
        return before_start || (range.includeStopKey ? to_stop > 0 : to_stop >= 0);
      case Kind::kSkipFrom:
        // The start key itself is left out here, whatever `includeStartKey` says.
        return to_start <= 0;
      case Kind::kStartsWith:
      case Kind::kClosestToPrefix:
        return !StartsWith(row.first, range.start);
      default:
        return false;
    }
  });
  if (range.kind == Kind::kSkip || range.kind == Kind::kSkipFrom) {
    // Skipping counts the rows left by the filter, and may ask for more than there are.
    all.erase(all.begin(), all.begin() + std::min<std::size_t>(range.skip, all.size()));
  }
  return all;
}

// Does the same random work on a table and on two maps. `live` follows the uncommitted state and
// `committed` what readers of the last commit see.
class TrieModel : public testing::TestWithParam<eStorage> {
 protected:
  TrieModel() {
    if (GetParam() == eStorage::DISK) {
      // Must be set before the table is opened below.
      bed.configuration.FileSystem = SystemFiles();
      file = folder / "1";
    }
    trie = bed.Open(file);
  }

  bool OneIn(unsigned count) { return random() % count == 0; }

  // Few distinct bytes make keys collide and prefix each other; the odd free byte makes wide nodes.
  Bytes Key(std::size_t shortest = 0) {
    Bytes key(shortest + random() % 5);
    // Each byte is free one time in eight, and otherwise one of four values from the ends and the
    // middle of the range.
    for (std::uint8_t& byte : key) byte = OneIn(8) ? random() : std::array{0, 1, 128, 255}[random() % 4];
    // Long keys are padded with the same byte, so they can share long stretches.
    if (OneIn(30)) key.resize(100 + random() % 10, 3);
    return key;
  }

  Bytes Value() {
    // A short value can have length 0, which must stay distinct from null.
    Bytes value(OneIn(40) ? 4000 + random() % 200 : random() % 24);
    for (std::uint8_t& byte : value) byte = random();
    return value;
  }

  // Half the calls add, a quarter remove, an eighth write a part and an eighth change a key. Each
  // result is checked against the map before the map follows.
  void Write() {
    const Bytes key = Key();
    const bool existed = live.contains(key);
    if (OneIn(2)) {
      const NullableBytes value = OneIn(10) ? NullableBytes() : Value();
      const bool keep = OneIn(8);
      ASSERT_EQ(trie->Add(key, ViewOf(value), keep).WasUpdated, existed);
      // With `keep`, an existing row stays as it is, though the table still reports that the key
      // was there.
      if (!keep || !existed) live[key] = value;
    } else if (OneIn(2)) {
      const RemoveResult result = trie->Remove(key, true);
      ASSERT_EQ(result.WasRemoved, existed);
      // For a missing key this makes a null entry in the map, which matches the null result and is
      // erased below.
      ASSERT_EQ(result.deletedValue, live[key]);
      live.erase(key);
    } else if (OneIn(2)) {
      const Bytes part = Value();
      const std::size_t start = random() % 20;
      ASSERT_EQ(trie->AddPartially(key, part, start).WasUpdated, existed);
      // A null value becomes an empty one before the part is laid in.
      Bytes& value = live[key] ? *live[key] : live[key].emplace();
      // Gaps are filled with zeros: 4 bytes at 10 in a value of 3 make it 14 long, with zeros at 3
      // to 9.
      value.resize(std::max(value.size(), start + part.size()));
      std::ranges::copy(part, value.begin() + start);
    } else {
      const Bytes new_key = Key();
      ASSERT_EQ(trie->ChangeKey(key, new_key) != kNoLink, existed);
      // Taking the row out first also covers a new key equal to the old one. A row already at the
      // new key is overwritten.
      if (auto row = live.extract(key)) live[new_key] = row.mapped();
    }
  }

  LTrieCursor WalkByName(const KeyRange& r, bool view, bool lazy) {
    const auto root = view == kCommitted ? trie->GetTrieReadNode() : std::nullopt;
    // The same state can be chosen by the flag or by a root read beforehand, and both must give
    // the same rows.
    const RootChoice from = OneIn(2) ? RootChoice(view) : RootChoice(root);
    // Forward and backward methods take the same arguments, so one call serves both.
    const auto walk = [&](auto forward, auto backward, auto... arguments) {
      return std::invoke(r.direction == Direction::kForward ? forward : backward, *trie, arguments..., from,
                         lazy);
    };
    switch (r.kind) {
      case Kind::kStartFrom:
        return walk(&LTrie::IterateForwardStartFrom, &LTrie::IterateBackwardStartFrom, r.start,
                    r.includeStartKey);
      case Kind::kFromTo:
        return walk(&LTrie::IterateForwardFromTo, &LTrie::IterateBackwardFromTo, r.start, r.stop,
                    r.includeStartKey, r.includeStopKey);
      case Kind::kSkip:
        return walk(&LTrie::IterateForwardSkip, &LTrie::IterateBackwardSkip, r.skip);
      case Kind::kSkipFrom:
        return walk(&LTrie::IterateForwardSkipFrom, &LTrie::IterateBackwardSkipFrom, r.start, r.skip);
      case Kind::kStartsWith:
        return walk(&LTrie::IterateForwardStartsWith, &LTrie::IterateBackwardStartsWith, r.start);
      case Kind::kClosestToPrefix:
        return walk(&LTrie::IterateForwardStartsWithClosestToPrefix,
                    &LTrie::IterateBackwardStartsWithClosestToPrefix, r.start);
      default:
        return walk(&LTrie::IterateForward, &LTrie::IterateBackward);
    }
  }

  void Read() {
    const bool view = OneIn(2);
    const bool lazy = OneIn(2);
    const Rows& rows = view == kCommitted ? committed : live;
    const Bytes key = Key();
    LTrieRow row = trie->GetKey(key, view, lazy);
    ASSERT_EQ(row.Exists(), rows.contains(key));
    // A missing row and a null value both read as null; the line above tells them apart.
    ASSERT_EQ(row.GetFullValue(view), row.Exists() ? rows.at(key) : std::nullopt);
    ASSERT_EQ(trie->Count(view), rows.size());
    ASSERT_EQ(trie->IterateForwardForMinimal(view, lazy).Key, rows.empty() ? Bytes() : rows.begin()->first);
    ASSERT_EQ(trie->IterateBackwardForMaximal(view, lazy).Key, rows.empty() ? Bytes() : rows.rbegin()->first);

    // The start has at least one byte, so a prefix is not empty. The stop may lie before the
    // start, and then no row is expected.
    const KeyRange range = {static_cast<Direction>(random() % 2),
                            static_cast<Kind>(random() % 7),
                            Key(1),
                            Key(),
                            OneIn(2),
                            OneIn(2),
                            random() % 5};
    const RowList expected = ExpectedWalk(rows, range);
    // Without an exact match, what is closest depends on nodes that removed keys left behind.
    if (range.kind == Kind::kClosestToPrefix && expected.empty()) return;
    RowList walked;
    for (LTrieRow& next : WalkByName(range, view, lazy))
      walked.emplace_back(next.Key, next.GetFullValue(view));
    ASSERT_EQ(walked, expected) << "kind " << static_cast<int>(range.kind);
  }

  void EndCycle() {
    const bool two_phases = OneIn(2);
    if (two_phases) {
      trie->ITRCommit();
      // Between the phases, readers of the committed state must still see the old rows.
      Read();
    }
    if (!OneIn(3)) {
      two_phases ? trie->ITRCommitFinished() : trie->Commit();
      // Two cycles in three end in a commit. The others must bring the last committed rows back.
      committed = live;
    } else if (GetParam() != eStorage::MEMORY && OneIn(2)) {
      // Dropping the table without a commit must act as a rollback once it is opened again. Tables
      // in memory are left out of this.
      trie->Dispose();
      trie = bed.Open(file);
    } else {
      two_phases ? trie->ITRRollBack() : trie->RollBack();
    }
    live = committed;
    // Holds until the end of the next cycle, also for a table just opened again.
    trie->SetOverWriteIsAllowed(!OneIn(5));
    if (OneIn(15)) {
      const bool recreate = OneIn(2);
      trie->RemoveAll(recreate);
      live.clear();
      // Recreating empties both states at once. Otherwise the removal is uncommitted work, which
      // the next cycle may still roll back.
      if (recreate) committed.clear();
    }
  }

  // The fixed seed makes a failing cycle repeatable.
  std::mt19937 random{20};
  // Declared before the bed and the table, so it is destroyed after them.
  TempFolder folder;
  Bed bed{GetParam()};
  std::string file = kTableFile;
  std::shared_ptr<LTrie> trie;
  Rows live;
  Rows committed;
};
INSTANTIATE_TEST_SUITE_P(, TrieModel,
                         testing::Values(eStorage::DISK, eStorage::MEMORY, eStorage::RemoteInstance));

TEST_P(TrieModel, AgreesWithAMap) {
  for (int cycle = 0; cycle < 80; ++cycle) {
    SCOPED_TRACE(cycle);
    // The long cycles overflow the buffer of overwrites.
    for (int steps = cycle % 10 == 9 ? 4000 : random() % 300; steps > 0; --steps) {
      // A failed ASSERT in Read() or Write() leaves just that method. The wrapper ends the test,
      // before later steps run on a model that no longer matches.
      ASSERT_NO_FATAL_FAILURE(OneIn(25) ? Read() : Write());
    }
    ASSERT_NO_FATAL_FAILURE(EndCycle());
    // Compares the whole table after each cycle, which also finds damage to keys that the random
    // reads missed.
    ASSERT_EQ(RowsOf(*trie, kCommitted), committed);
  }
}

}  // namespace
}  // namespace quorvex::test
