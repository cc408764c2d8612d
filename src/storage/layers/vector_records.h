#pragma once

#include "storage/encoding/kolvi.h"
#include "storage/layers/vector_math.h"

namespace quorvex::VectorLayer {

using NodeId = std::int64_t;
inline constexpr NodeId kNoNode = -1;

// One node of the centroid tree. Its vector has a record of its own, so that attaching a child does not
// rewrite it, and measuring a child does not read anything else.
struct Node final : Kolvi::IEncoder {
  enum class eType { Vector = 0, Centroid = 1 };

  eType NodeType = eType::Centroid;
  NodeId ParentNodeId = kNoNode;
  std::vector<NodeId> ChildNodes;
  NullableBytes ExternalId;   // Of a vector node.
  bool HoldsVectors = false;  // The children are vector nodes, not centroids.
  NodeId Id = 0;
  bool VectorStored = false;

  Kolvi::Encoder KolviEncoder(Kolvi::Encoder* existingEncoder = nullptr) const override;
  // Reads `enc`, or a nested record from `extDecoder`; none for empty or null input.
  static std::optional<Node> KolviDecode(NullableByteSpan enc, Kolvi::Decoder* extDecoder = nullptr);
};

struct VectorStat final : Kolvi::IEncoder {
  NodeId Id = kNoNode;                // The last one issued.
  std::int32_t VectorDimension = -1;  // Part of the format, but never set.
  NodeId EntryNodeId = kNoNode;

  Kolvi::Encoder KolviEncoder(Kolvi::Encoder* existingEncoder = nullptr) const override;
  static std::optional<VectorStat> KolviDecode(NullableByteSpan enc, Kolvi::Decoder* extDecoder = nullptr);
};

}  // namespace quorvex::VectorLayer
