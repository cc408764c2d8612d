#pragma once

// Whole dictionaries and lists as one byte array: entries of varints, with no marker and no count.
//
// The encoders take any range of pairs, write it in its own order, and give none for an empty one. The
// decoders add to any map (OrderedMap keeps the order); a key that is already there raises
// std::invalid_argument. The compression is not recorded: decode with the method that encoded.

#include "storage/encoding/compression.h"
#include "storage/encoding/kolvi.h"

namespace quorvex::Kolvi {

using Compression::eCompressionMethod;

namespace detail {

void AppendSized(Bytes& out, NullableByteSpan bytes);
NullableBytes FinishDictionary(Bytes encoded, eCompressionMethod compression);

class EntryReader {
 public:
  EntryReader(NullableByteSpan encoded, eCompressionMethod compression);
  EntryReader(const EntryReader&) = delete;
  EntryReader& operator=(const EntryReader&) = delete;

  bool AtEnd() const { return rest_.empty(); }
  // True once a read has met the end of the data.
  bool WasCut() const { return cut_; }
  std::uint32_t Number();
  // At most `length` bytes.
  ByteSpan Raw(std::size_t length);
  ByteSpan Sized() { return Raw(Number()); }

 private:
  NullableBytes inflated_;
  ByteSpan rest_;
  bool cut_ = false;
};

void AddEntry(auto& dictionary, auto key, auto value) {
  if (!dictionary.emplace(std::move(key), std::move(value)).second) {
    throw std::invalid_argument("The key is repeated.");
  }
}

// A container that cannot hold null gets an empty array for it.
template <class T>
T BytesOrNull(ByteSpan bytes, bool is_null) {
  return is_null ? T{} : T(CopyBytes(bytes));
}

}  // namespace detail

NullableBytes Encode_DICT_PROTO_UINT_BYTEARRAY(
    const auto& d, eCompressionMethod compression = eCompressionMethod::NoCompression) {
  Bytes out;
  for (const auto& [key, value] : d) {
    AppendVarint(out, key);
    detail::AppendSized(out, value);
  }
  return detail::FinishDictionary(std::move(out), compression);
}

// An empty value reads back as null, and an entry that is cut short is dropped.
template <class Map>
void Decode_DICT_PROTO_UINT_BYTEARRAY(NullableByteSpan encB, Map& retD,
                                      eCompressionMethod compression = eCompressionMethod::NoCompression) {
  for (detail::EntryReader in(encB, compression); !in.AtEnd();) {
    const std::uint32_t key = in.Number();
    const ByteSpan value = in.Sized();
    if (in.WasCut()) return;
    detail::AddEntry(retD, key, detail::BytesOrNull<typename Map::mapped_type>(value, value.empty()));
  }
}

NullableBytes Encode_DICT_PROTO_STRING_UINTHASHSET(
    const auto& d, eCompressionMethod compression = eCompressionMethod::NoCompression) {
  Bytes out;
  for (const auto& [key, members] : d) {
    detail::AppendSized(out, AsBytes(key));
    AppendVarint(out, members.size());
    for (const std::uint32_t member : members) AppendVarint(out, member);
  }
  return detail::FinishDictionary(std::move(out), compression);
}

template <class Map>
void Decode_DICT_PROTO_STRING_UINTHASHSET(
    NullableByteSpan encB, Map& retD, eCompressionMethod compression = eCompressionMethod::NoCompression) {
  for (detail::EntryReader in(encB, compression); !in.AtEnd();) {
    std::string key(AsText(in.Sized()));
    typename Map::mapped_type members;
    for (auto left = in.Number(); left > 0 && !in.WasCut(); --left)
      members.insert(members.end(), in.Number());
    if (in.WasCut()) return;
    detail::AddEntry(retD, std::move(key), std::move(members));
  }
}

NullableBytes Encode_DICT_PROTO_STRING_BYTEARRAYHASHSET(
    const auto& d, eCompressionMethod compression = eCompressionMethod::NoCompression) {
  Bytes out;
  for (const auto& [key, items] : d) {
    detail::AppendSized(out, AsBytes(key));
    AppendVarint(out, items.size());
    for (const auto& item : items) detail::AppendSized(out, item);
  }
  return detail::FinishDictionary(std::move(out), compression);
}

// An empty item reads back as empty, or as null when it is the very last thing in the input.
template <class Map>
void Decode_DICT_PROTO_STRING_BYTEARRAYHASHSET(
    NullableByteSpan encB, Map& retD, eCompressionMethod compression = eCompressionMethod::NoCompression) {
  using Items = typename Map::mapped_type;
  for (detail::EntryReader in(encB, compression); !in.AtEnd();) {
    std::string key(AsText(in.Sized()));
    std::uint32_t left = in.Number();
    if (in.WasCut()) return;
    Items items;
    for (; left > 0; --left) {
      const std::uint32_t length = in.Number();
      if (in.WasCut()) return;
      const ByteSpan item = in.Raw(length);
      items.push_back(detail::BytesOrNull<typename Items::value_type>(item, item.empty() && in.AtEnd()));
    }
    detail::AddEntry(retD, std::move(key), std::move(items));
  }
}

// The protocol-buffers form of a repeated bytes field number 1. A null item reads back as empty.
Bytes Encode_PROTO_ListByteArray(const auto& d) {
  constexpr std::uint8_t kFieldTag = 0x0A;
  Bytes out;
  for (const auto& item : d) {
    out.push_back(kFieldTag);
    detail::AppendSized(out, item);
  }
  return out;
}

std::optional<std::vector<Bytes>> Decode_PROTO_ListByteArray(NullableByteSpan encB);

}  // namespace quorvex::Kolvi
