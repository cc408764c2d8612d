#pragma once

#include <cstdint>
#include <optional>

#include "storage/trie/root_node.h"

namespace quorvex {

// A table's root as of one commit, kept for several reads. It is no snapshot: its count and its top node
// stay, but nodes and values that later commits rewrite in place show through it.
struct ReadRoot {
  LTrieRootNode root;
  std::int64_t dtTableFixed = 0;  // Take a new read root when the table's DtTableFixed() differs.
  std::int64_t table_fix_time = 0;
};

// Where a read starts. Only ever an argument: it refers to the read root that it was made from.
struct RootChoice {
  // True for the latest commit, false for the writer's changes as well.
  RootChoice(bool use_cache) : useCache(use_cache) {}
  // The committed view from that root; without one, as `false`.
  RootChoice(const std::optional<ReadRoot>& read_root)
      : useCache(read_root.has_value()), readRootNode(read_root ? &*read_root : nullptr) {}

  bool useCache;
  const ReadRoot* readRootNode = nullptr;
};

}  // namespace quorvex
