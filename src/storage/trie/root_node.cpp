#include "storage/trie/root_node.h"

#include "storage/encoding/endian.h"

namespace quorvex {
namespace {

constexpr std::size_t kPointerLength = TrieSettings::POINTER_LENGTH;
constexpr std::size_t kLinkOffset = 2;
constexpr std::size_t kCountOffset = kLinkOffset + kPointerLength;
constexpr std::size_t kCountWidth = 8;
// Written to make a root easy to spot in a dump; never checked.
constexpr std::string_view kMarker = "quorvex.trie.root.";
static_assert(kMarker.size() == 18);

}  // namespace

LTrieRootNode::Record LTrieRootNode::SerializeRootNode() const {
  Record record = {1, 1};
  StoreBigEndian(&record[kLinkOffset], LinkToZeroNode, kPointerLength);
  StoreBigEndian(&record[kCountOffset], RecordsCount, kCountWidth);
  std::ranges::copy(kMarker, &record[kCountOffset + kCountWidth]);
  return record;
}

LTrieRootNode LTrieRootNode::DeserializeRootNode(ByteSpan record) {
  RequireWidth(record, TrieSettings::ROOT_SIZE);
  return {.LinkToZeroNode = static_cast<Link>(LoadBigEndian(&record[kLinkOffset], kPointerLength)),
          .RecordsCount = LoadBigEndian(&record[kCountOffset], kCountWidth)};
}

}  // namespace quorvex
