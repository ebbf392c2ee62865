// The checksums and the compressed stream a PNG file is made of, written
// here rather than taken from a library, so that every build (Linux, the
// WebAssembly tools, the host tool of the Windows cross build) makes the
// same bytes from the same pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace optics::icon {

using Bytes = std::vector<std::uint8_t>;

// CRC-32 of ISO 3309 (the one PNG's chunks carry), polynomial 0xedb88320,
// over `data`.
//   Crc32("123456789") -> 0xcbf43926;  Crc32("") -> 0
std::uint32_t Crc32(std::span<const std::uint8_t> data);

// Adler-32 (RFC 1950, the one a zlib stream ends with).
//   Adler32("Wikipedia") -> 0x11e60398;  Adler32("") -> 1
std::uint32_t Adler32(std::span<const std::uint8_t> data);

// `data` as a zlib stream (RFC 1950) of one DEFLATE block (RFC 1951) with
// the fixed Huffman codes. The only back references are to the byte
// `near` bytes back and to the byte `far` bytes back, whichever repeats
// longer, so a picture's rows (near: one pixel, far: one row) shrink to a
// few bits where pixels or rows repeat; any other byte is a literal.
// Decoded by any inflater to `data` again.
//   ZlibStream({}, 4, 8)            -> 78 01 03 00 00 00 00 01 (an empty block, Adler-32 1)
//   ZlibStream(1000 zero bytes, 1, 1) -> one literal and four matches, 16 bytes
Bytes ZlibStream(std::span<const std::uint8_t> data, std::size_t near, std::size_t far);

}  // namespace optics::icon
