/*
 * Turns the tree's nodes and its id counter into Kolvi records and back. The encoders add bare
 * values, so ReadNode and ReadStat must read them in the very order in which they were added. Both
 * KolviDecode methods go through Decode, which picks the input and handles absence.
 */
#include "storage/layers/vector_records.h"

namespace quorvex::VectorLayer {
namespace {

template <class Record>
std::optional<Record> Decode(NullableByteSpan enc, Kolvi::Decoder* outer, Record (*read)(Kolvi::Decoder&)) {
  // A nested record comes first: with `outer` given, `enc` is ignored, and absence is a null in
  // the stream rather than empty bytes.
  if (outer ? outer->CheckNull() : !enc || enc->empty()) return std::nullopt;
  if (outer) return read(*outer);
  Kolvi::Decoder decoder(*enc);
  return read(decoder);
}

// The format has room for a vector inside the node, though no node record ever has one there.
void SkipInlineVector(Kolvi::Decoder& in) {
  if (in.CheckNull()) return;
  std::uint64_t component = 0;
  // Ends at the stated count, or earlier once GetDigit finds no further component.
  for (std::int32_t left = in.GetInt(); left > 0 && in.GetDigit(component);) --left;
}

Node ReadNode(Kolvi::Decoder& in) {
  Node node;
  node.NodeType = static_cast<Node::eType>(in.GetInt());
  node.ParentNodeId = in.GetLong();
  in.GetCollection([&] { return in.GetLong(); }, node.ChildNodes, /*isNullChecked=*/false);
  SkipInlineVector(in);
  node.ExternalId = in.GetByteArray();
  node.HoldsVectors = in.GetBool();
  node.Id = in.GetLong();
  node.VectorStored = in.GetBool();
  return node;
}

VectorStat ReadStat(Kolvi::Decoder& in) {
  VectorStat stat;
  stat.Id = in.GetLong();
  stat.VectorDimension = in.GetInt();
  stat.EntryNodeId = in.GetLong();
  return stat;
}

}  // namespace

Kolvi::Encoder Node::KolviEncoder(Kolvi::Encoder* existingEncoder) const {
  Kolvi::Encoder out(existingEncoder);
  out.Add(static_cast<std::int32_t>(NodeType)).Add(ParentNodeId);
  out.Add(ChildNodes, [&](NodeId child) { out.Add(child); });
  // The null fills the slot that SkipInlineVector passes over; without it, ExternalId and what
  // follows would be read from the wrong place.
  out.Add(Kolvi::kNull).Add(ExternalId).Add(HoldsVectors).Add(Id).Add(VectorStored);
  return out;
}

std::optional<Node> Node::KolviDecode(NullableByteSpan enc, Kolvi::Decoder* extDecoder) {
  return Decode(enc, extDecoder, ReadNode);
}

Kolvi::Encoder VectorStat::KolviEncoder(Kolvi::Encoder* existingEncoder) const {
  Kolvi::Encoder out(existingEncoder);
  out.Add(Id).Add(VectorDimension).Add(EntryNodeId);
  return out;
}

std::optional<VectorStat> VectorStat::KolviDecode(NullableByteSpan enc, Kolvi::Decoder* extDecoder) {
  return Decode(enc, extDecoder, ReadStat);
}

}  // namespace quorvex::VectorLayer
