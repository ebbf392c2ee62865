/*
 * Computes the CRC-32 and Adler-32 checksums and a one-block DEFLATE encoder in a zlib wrapper.
 * BitWriter packs bits into bytes from the lowest bit up. Symbol and Match turn literals and
 * length/distance pairs into fixed-code bits through it. ZlibStream scans the input greedily and
 * at each position tries only its two given distances. It then wraps the finished block with the
 * two header bytes and the Adler-32.
 */
#include "icon/zlib_stream.h"

#include <algorithm>
#include <array>

namespace optics::icon {
namespace {

// DEFLATE's stream of bits: values from their lowest bit, Huffman codes
// from their highest (RFC 1951, 3.1.1).
class BitWriter {
 public:
  // Header fields and extra bits go out lowest bit first: Bits(1, 2) writes 1 then 0, the block
  // type 01 of the fixed codes.
  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1u);
  }
  // Huffman codes go out highest bit first, as RFC 1951 requires.
  void Code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1u);
  }
  // A partial last byte is padded with zero bits; the buffer is moved out, so the writer is not to
  // be used again after Finish.
  Bytes Finish() {
    if (used_ > 0) bytes_.push_back(current_);
    return std::move(bytes_);
  }

 private:
  void Bit(std::uint32_t bit) {
    // used_ counts the bits already in current_, 0 to 7, so each new bit lands one position higher
    // than the last.
    current_ = static_cast<std::uint8_t>(current_ | bit << used_);
    if (++used_ == 8) bytes_.push_back(current_), current_ = 0, used_ = 0;
  }
  Bytes bytes_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// The fixed literal/length code of symbol 0 to 287 (RFC 1951, 3.2.6).
void Symbol(BitWriter& out, std::uint32_t symbol) {
  // The ranges of RFC 1951's fixed table: literal 65 gives 0x30 + 65 = 0x71 in 8 bits; symbol 256,
  // the block end, gives seven zero bits.
  if (symbol < 144) out.Code(0x30 + symbol, 8);
  else if (symbol < 256) out.Code(0x190 + symbol - 144, 9);
  else if (symbol < 280) out.Code(symbol - 256, 7);
  else out.Code(0xc0 + symbol - 280, 8);
}

// Length codes 257 to 285 start at these lengths; a length between two bases is sent as the lower
// base's code plus kLengthExtra bits of the difference.
constexpr std::array<std::uint32_t, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10,  11,  13,
                                                    15, 17, 19, 23, 27, 31, 35, 43,  51,  59,
                                                    67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The same scheme for distances 1 to 32768, with kDistanceExtra bits after each 5-bit code.
constexpr std::array<std::uint32_t, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::size_t kMinMatch = 3, kMaxMatch = 258, kWindow = 32768;

// The code with the largest base not above `value`, and value's extra bits.
template <std::size_t N>
std::size_t CodeOf(const std::array<std::uint32_t, N>& base, std::uint32_t value) {
  // upper_bound finds the first base above value, so one step back gives the last base not above
  // it: length 12 gives code 8 (base 11, one extra bit of 1), and 258 gives code 28.
  return static_cast<std::size_t>(std::upper_bound(base.begin(), base.end(), value) - base.begin()) - 1;
}

void Match(BitWriter& out, std::size_t length, std::size_t distance) {
  const auto l = static_cast<std::uint32_t>(length), d = static_cast<std::uint32_t>(distance);
  const std::size_t lc = CodeOf(kLengthBase, l), dc = CodeOf(kDistanceBase, d);
  // Length code index lc is literal/length symbol 257 + lc.
  Symbol(out, static_cast<std::uint32_t>(257 + lc));
  out.Bits(l - kLengthBase[lc], kLengthExtra[lc]);
  // Distance codes in a fixed block are plain 5-bit codes, sent highest bit first like any Huffman
  // code.
  out.Code(static_cast<std::uint32_t>(dc), 5);
  out.Bits(d - kDistanceBase[dc], kDistanceExtra[dc]);
}

// How many bytes from `at` repeat the ones `distance` back (0 when there is
// nothing that far back), at most kMaxMatch.
std::size_t Repeats(std::span<const std::uint8_t> data, std::size_t at, std::size_t distance) {
  // A distance beyond at would reach before the data's start, and DEFLATE refers back at most
  // 32768 bytes, so PNG rows wider than 8191 pixels get no row-back matches.
  if (distance == 0 || distance > at || distance > kWindow) return 0;
  std::size_t n = 0;
  while (n < kMaxMatch && at + n < data.size() && data[at + n] == data[at + n - distance]) ++n;
  return n;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> data) {
  // Built once, on the first call, holding the CRC of each byte value.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // Shifting right and xoring the reflected polynomial processes each byte lowest bit first,
      // as CRC-32 does.
      for (int k = 0; k < 8; ++k) c = c & 1u ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // CRC-32 starts from all ones and inverts at the end; for empty data the two cancel, giving 0.
  std::uint32_t c = 0xffffffffu;
  for (const std::uint8_t b : data) c = table[(c ^ b) & 0xffu] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> data) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : data) {
    // Reducing after each byte keeps a and b below 65521, so neither sum can overflow 32 bits.
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return b << 16 | a;
}

Bytes ZlibStream(std::span<const std::uint8_t> data, std::size_t near, std::size_t far) {
  BitWriter bits;
  bits.Bits(1, 1);  // the last block
  bits.Bits(1, 2);  // of the fixed codes
  for (std::size_t at = 0; at < data.size();) {
    // Each candidate distance gets 0 when it reaches before the start, so an early position falls
    // back to a literal.
    const std::size_t by_near = Repeats(data, at, near), by_far = Repeats(data, at, far);
    const std::size_t length = std::max(by_near, by_far);
    if (length >= kMinMatch) {
      // On a tie the near distance is used.
      Match(bits, length, by_near >= by_far ? near : far);
      at += length;
    } else {
      // A repeat shorter than 3 bytes, DEFLATE's shortest match, goes out as a literal.
      Symbol(bits, data[at++]);
    }
  }
  Symbol(bits, 256);  // the end of the block
  Bytes out{0x78, 0x01};  // deflate, 32 KiB window; no dictionary; (0x7801 % 31 == 0)
  const Bytes block = bits.Finish();
  out.insert(out.end(), block.begin(), block.end());
  // The Adler-32 of the uncompressed data follows the block, big-endian as RFC 1950 requires.
  PutBigEndian(out, Adler32(data));
  return out;
}

}  // namespace optics::icon
