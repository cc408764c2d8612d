#pragma once

#include <cstdint>
#include <vector>

#include "storage/encoding/endian.h"
#include "storage/trie/root_node.h"

namespace quorvex {

// What a node holds for one next key byte: nothing, a child node, or the only record with such a key.
struct LTrieKid {
  Link Ptr = kNoLink;
  std::uint8_t Val = 0;
  bool LinkToNode = false;
};

// A node as it lies on file, read in place: the link of its own value, then its slots in key order.
class KidLine {
 public:
  static constexpr std::size_t kLengthWidth = 2;
  static constexpr std::size_t kLinkWidth = TrieSettings::POINTER_LENGTH;
  static constexpr std::size_t kSlotSize = 2 + kLinkWidth;
  static constexpr std::size_t kMaxSlots = 256;
  static constexpr std::size_t kMaxSize = kLinkWidth + kMaxSlots * kSlotSize;
  static constexpr std::uint8_t kNodeLink = 0;
  static constexpr std::uint8_t kRecordLink = 1;

  // A node without a value or slots.
  KidLine() = default;
  // `line` holds a link and a whole number of slots.
  explicit KidLine(ByteSpan line) : line_(line) {}

  std::size_t size() const { return line_.size(); }
  Link value() const { return line_.empty() ? kNoLink : LoadBigEndian(line_.data(), kLinkWidth); }
  std::size_t slot_count() const { return line_.empty() ? 0 : (line_.size() - kLinkWidth) / kSlotSize; }

  // An empty slot has no `Ptr`, whatever else it holds.
  LTrieKid Slot(std::size_t index) const {
    const std::uint8_t* slot = SlotBytes(index);
    return {static_cast<Link>(LoadBigEndian(slot + 2, kLinkWidth)), slot[0], slot[1] != kRecordLink};
  }

  LTrieKid Find(std::uint8_t byte) const {
    const std::size_t count = slot_count();
    // Where no smaller byte is missing, a kid lies in the slot of its own number.
    if (byte < count && *SlotBytes(byte) == byte) {
      if (const LTrieKid kid = Slot(byte); kid.Ptr != kNoLink) return kid;
    }
    for (std::size_t i = 0; i < count; ++i) {
      if (*SlotBytes(i) < byte) continue;
      if (const LTrieKid kid = Slot(i); kid.Ptr != kNoLink) return kid.Val == byte ? kid : LTrieKid();
    }
    return {};
  }

 private:
  const std::uint8_t* SlotBytes(std::size_t index) const {
    return line_.data() + kLinkWidth + index * kSlotSize;
  }

  ByteSpan line_;
};

// The kids of a node that the writer is changing. A new child has no `Ptr` until it is first written.
class LTrieKidsInNode {
 public:
  void ParseKids(const KidLine& line);
  // Replaces `out` with the node line, length first, padded with empty slots up to `reservation`.
  void GetKidsForSave(std::size_t reservation, Bytes& out) const;
  // False from parsing until the first change.
  bool AllowSave() const { return allow_save_; }

  std::size_t Count() const { return kids_.size(); }
  Link GetKidValue() const { return value_; }
  // Null when there is none; valid until the next change.
  const LTrieKid* GetKid(std::uint8_t byte) const;

  void SetKidValue(Link link);
  void AddKid(const LTrieKid& kid);
  void RemoveKid(std::uint8_t byte);
  void RemoveAllKids();

 private:
  // The index of the first kid that is not below `byte`.
  std::size_t PlaceOf(std::uint8_t byte) const;

  Link value_ = kNoLink;
  std::vector<LTrieKid> kids_;  // In key order.
  bool allow_save_ = true;
};

}  // namespace quorvex
