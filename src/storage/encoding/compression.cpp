/*
 * Packs byte arrays into gzip streams and unpacks them with zlib. The public functions hand their
 * data to a per-thread Deflater or Inflater, which resets its stream before using it, so a run
 * that ended in an exception does not disturb the next. Packing reserves the worst case and
 * finishes in one call, while unpacking fills one fixed chunk again and again and joins the pieces
 * at the end.
 */
#include "storage/encoding/compression.h"

#include <limits>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace quorvex::Compression {
namespace {

// Adding 16 to the window bits makes zlib write and expect the gzip header and trailer instead of
// its own.
constexpr int kGzipWindow = 16 + MAX_WBITS;
constexpr std::size_t kChunkSize = 100'000;
constexpr std::size_t kLargestArray = std::numeric_limits<std::int32_t>::max();

void RequireArraySize(std::size_t size) {
  if (size > kLargestArray) throw std::overflow_error("The data exceeds the largest array size.");
}

void SetInput(z_stream& stream, ByteSpan data) {
  RequireArraySize(data.size());
  stream.next_in = data.data();
  stream.avail_in = static_cast<uInt>(data.size());
}

void SetOutput(z_stream& stream, Bytes& room) {
  stream.next_out = room.data();
  stream.avail_out = static_cast<uInt>(room.size());
}

// Setting a stream up costs more than a small record does, so each thread keeps its streams.
class Deflater {
 public:
  Deflater(int level, int memory_level) {
    if (deflateInit2(&stream_, level, Z_DEFLATED, kGzipWindow, memory_level, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw std::bad_alloc();
    }
  }
  // A copy would share zlib's internal state, and both destructors would free it.
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  ~Deflater() { deflateEnd(&stream_); }

  Bytes Run(ByteSpan data) {
    constexpr std::size_t kSlack = 16;  // The bound is a few bytes short for an empty stored stream.
    deflateReset(&stream_);
    SetInput(stream_, data);
    Bytes packed(deflateBound(&stream_, data.size()) + kSlack);
    SetOutput(stream_, packed);
    // The output has room for the worst case, so one call must reach the end; any other status is
    // a failure.
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("gzip compression failed.");
    packed.resize(stream_.total_out);
    return packed;
  }

 private:
  z_stream stream_{};
};

class Inflater {
 public:
  Inflater() {
    if (inflateInit2(&stream_, kGzipWindow) != Z_OK) throw std::bad_alloc();
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  ~Inflater() { inflateEnd(&stream_); }

  // Works in chunks, because the length in the stream's trailer cannot be trusted with an allocation.
  Bytes Run(ByteSpan data) {
    inflateReset(&stream_);
    SetInput(stream_, data);
    std::vector<Bytes> full_chunks;
    while (!FillChunk()) full_chunks.push_back(chunk_);

    Bytes content;
    content.reserve(stream_.total_out);
    for (const Bytes& chunk : full_chunks) Append(content, chunk);
    // The last chunk is only partly filled: 250,000 bytes of content leave two full chunks and
    // 50,000 unused bytes here, so the first 50,000 are taken.
    Append(content, ByteSpan(chunk_).first(kChunkSize - stream_.avail_out));
    return content;
  }

 private:
  // True once the stream has ended.
  bool FillChunk() {
    SetOutput(stream_, chunk_);
    const int status = inflate(&stream_, Z_FINISH);
    // total_out counts from the reset, so the limit applies to the whole content and stops an
    // oversized stream within a chunk of it.
    RequireArraySize(stream_.total_out);
    if (status == Z_STREAM_END) return true;
    // A full chunk means that more content may follow. With room left, the input ran out before
    // the trailer, so the stream was cut and falls through to the error.
    if (status == Z_BUF_ERROR && stream_.avail_out == 0) return false;
    throw std::runtime_error("The gzip data is damaged.");
  }

  Bytes chunk_ = Bytes(kChunkSize);
  z_stream stream_{};
};

}  // namespace

Bytes GZip_Compress(ByteSpan data) {
  thread_local Deflater deflater(Z_DEFAULT_COMPRESSION, /*memory_level=*/8);
  return deflater.Run(data);
}

Bytes GZip_Store(ByteSpan data) {
  // Level 0 writes stored blocks, and the lower memory level shrinks the state that each thread
  // keeps.
  thread_local Deflater deflater(Z_NO_COMPRESSION, /*memory_level=*/4);
  return deflater.Run(data);
}

NullableBytes GZip_Decompress(ByteSpan data) {
  thread_local Inflater inflater;
  // Zero bytes are no gzip stream, and Run would report them as damaged.
  if (data.empty()) return std::nullopt;
  Bytes content = inflater.Run(data);
  if (content.empty()) return std::nullopt;
  return content;
}

}  // namespace quorvex::Compression
