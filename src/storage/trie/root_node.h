#pragma once

#include <array>
#include <cstdint>

#include "storage/encoding/bytes.h"
#include "storage/trie/trie_settings.h"

namespace quorvex {

// The offset of a node line or of a key/value record in a table's data file.
using Link = std::int64_t;
inline constexpr Link kNoLink = 0;

// Where a trie starts and how many keys it holds.
struct LTrieRootNode {
  using Record = std::array<std::uint8_t, TrieSettings::ROOT_SIZE>;

  Link LinkToZeroNode = kNoLink;
  std::uint64_t RecordsCount = 0;

  Record SerializeRootNode() const;
  // `record` holds ROOT_SIZE bytes.
  static LTrieRootNode DeserializeRootNode(ByteSpan record);
};

}  // namespace quorvex
