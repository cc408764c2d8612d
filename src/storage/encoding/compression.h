#pragma once

#include "storage/encoding/bytes.h"

namespace quorvex::Compression {

enum class eCompressionMethod : std::int32_t { NoCompression = 0, Gzip = 1 };

// The whole array as one gzip stream.
Bytes GZip_Compress(ByteSpan data);

// A gzip stream of stored blocks, for data that hardly shrinks and is read often: it inflates at the
// speed of a copy and still carries its checksum.
Bytes GZip_Store(ByteSpan data);

// None when the content is empty. A damaged or cut stream raises std::runtime_error, and more than
// 2^31 - 1 bytes of content std::overflow_error.
NullableBytes GZip_Decompress(ByteSpan data);

}  // namespace quorvex::Compression
