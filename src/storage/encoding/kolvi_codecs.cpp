/*
 * Packs dictionaries and lists into a single byte array of varint-prefixed entries and unpacks
 * them again. Dictionary encoders append entries through AppendSized and end in FinishDictionary,
 * while decoders loop over an EntryReader until it is at its end. The reader's cut flag stays set
 * once raised, so a decoder may read several fields and test it once.
 */
#include "storage/encoding/kolvi_codecs.h"

#include <limits>

namespace quorvex::Kolvi {
namespace detail {

void AppendSized(Bytes& out, NullableByteSpan bytes) {
  const ByteSpan content = bytes.value_or(ByteSpan{});
  if (out.size() + content.size() > std::size_t{std::numeric_limits<std::int32_t>::max()}) {
    throw std::overflow_error("The encoding exceeds the largest array size.");
  }
  AppendVarint(out, content.size());
  Append(out, content);
}

NullableBytes FinishDictionary(Bytes encoded, eCompressionMethod compression) {
  if (encoded.empty()) return std::nullopt;
  if (compression == eCompressionMethod::Gzip) return Compression::GZip_Compress(encoded);
  return encoded;
}

EntryReader::EntryReader(NullableByteSpan encoded, eCompressionMethod compression)
    : rest_(encoded.value_or(ByteSpan{})) {
  if (compression != eCompressionMethod::Gzip) return;
  inflated_ = Compression::GZip_Decompress(rest_);
  // From here rest_ points into inflated_, so that buffer must stay unchanged while the reader is
  // in use.
  rest_ = ViewOf(inflated_).value_or(ByteSpan{});
}

std::uint32_t EntryReader::Number() {
  const auto last = std::ranges::find_if(rest_, [](std::uint8_t byte) { return byte < 0x80; });
  // With no closing byte left, the length is one more than what remains, so Raw sets the flag and
  // the number reads as 0.
  const ByteSpan varint = Raw(static_cast<std::size_t>(last - rest_.begin()) + 1);
  return cut_ ? 0 : ToUInt32(varint);
}

ByteSpan EntryReader::Raw(std::size_t length) {
  cut_ = cut_ || length > rest_.size();
  const ByteSpan taken = rest_.first(std::min(length, rest_.size()));
  rest_ = rest_.subspan(taken.size());
  return taken;
}

}  // namespace detail

std::optional<std::vector<Bytes>> Decode_PROTO_ListByteArray(NullableByteSpan encB) {
  if (!encB) return std::nullopt;
  std::vector<Bytes> items;
  for (detail::EntryReader in(encB, eCompressionMethod::NoCompression); !in.AtEnd();) {
    in.Raw(1);  // The field tag.
    const std::uint32_t length = in.Number();
    if (!in.WasCut()) items.push_back(CopyBytes(in.Raw(length)));
  }
  return items;
}

}  // namespace quorvex::Kolvi
