/*
 * Holds a node's kids in memory, sorted by key byte, and converts them from and to the line stored
 * on file. ParseKids fills the list from a line and GetKidsForSave writes one; the changes in
 * between find their place through PlaceOf and mark the node as worth saving.
 */
#include "storage/trie/kid_line.h"

namespace quorvex {

void LTrieKidsInNode::ParseKids(const KidLine& line) {
  kids_.clear();
  value_ = line.value();
  for (std::size_t i = 0; i < line.slot_count(); ++i) {
    if (const LTrieKid kid = line.Slot(i); kid.Ptr != kNoLink) AddKid(kid);
  }
  // AddKid has set this, but kids just read from the file are no change.
  allow_save_ = false;
}

void LTrieKidsInNode::GetKidsForSave(std::size_t reservation, Bytes& out) const {
  // A reservation below the kid count is raised to it, so the kids always fit.
  const std::size_t length = KidLine::kLinkWidth + std::max(reservation, Count()) * KidLine::kSlotSize;
  out.assign(KidLine::kLengthWidth + length, 0);
  StoreBigEndian(out.data(), length, KidLine::kLengthWidth);
  StoreBigEndian(out.data() + KidLine::kLengthWidth, value_, KidLine::kLinkWidth);
  std::uint8_t* slot = out.data() + KidLine::kLengthWidth + KidLine::kLinkWidth;
  for (const LTrieKid& kid : kids_) {
    slot[0] = kid.Val;
    slot[1] = kid.LinkToNode ? KidLine::kNodeLink : KidLine::kRecordLink;
    StoreBigEndian(slot + 2, kid.Ptr, KidLine::kLinkWidth);
    slot += KidLine::kSlotSize;
  }
}

// With kids 3, 7 and 9, byte 7 gives 1, byte 8 gives 2 and byte 10 gives 3, the place for a new
// last kid.
std::size_t LTrieKidsInNode::PlaceOf(std::uint8_t byte) const {
  // Ascending keys always meet the last kid or go after it.
  if (kids_.empty() || kids_.back().Val < byte) return kids_.size();
  if (kids_.back().Val == byte) return kids_.size() - 1;
  return std::ranges::lower_bound(kids_, byte, {}, &LTrieKid::Val) - kids_.begin();
}

const LTrieKid* LTrieKidsInNode::GetKid(std::uint8_t byte) const {
  const std::size_t place = PlaceOf(byte);
  return place < kids_.size() && kids_[place].Val == byte ? &kids_[place] : nullptr;
}

void LTrieKidsInNode::SetKidValue(Link link) {
  value_ = link;
  allow_save_ = true;
}

void LTrieKidsInNode::AddKid(const LTrieKid& kid) {
  const auto place = kids_.begin() + PlaceOf(kid.Val);
  if (place != kids_.end() && place->Val == kid.Val) {
    *place = kid;
  } else {
    kids_.insert(place, kid);
  }
  allow_save_ = true;
}

void LTrieKidsInNode::RemoveKid(std::uint8_t byte) {
  if (GetKid(byte)) kids_.erase(kids_.begin() + PlaceOf(byte));
  allow_save_ = true;
}

void LTrieKidsInNode::RemoveAllKids() {
  kids_.clear();
  SetKidValue(kNoLink);
}

}  // namespace quorvex
