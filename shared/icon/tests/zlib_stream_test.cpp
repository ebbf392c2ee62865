// The checksums against their published check values, and the zlib stream's
// frame: header, block type, end and checksum (its inflation is held to
// Qt's PNG reader in icon_files_test).
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "icon/zlib_stream.h"
#include "test_support.h"

namespace optics::icon {
namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct ChecksumCase {
  const char* name;
  std::string text;
  std::uint32_t crc32;
  std::uint32_t adler32;
};

class Checksums : public ::testing::TestWithParam<ChecksumCase> {};

TEST_P(Checksums, MatchTheCheckValues) {
  EXPECT_EQ(Crc32(BytesOf(GetParam().text)), GetParam().crc32);
  EXPECT_EQ(Adler32(BytesOf(GetParam().text)), GetParam().adler32);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Checksums,
    ::testing::Values(ChecksumCase{"Empty", "", 0, 1},
                      ChecksumCase{"CheckString", "123456789", 0xcbf43926u, 0x091e01deu},
                      ChecksumCase{"Wikipedia", "Wikipedia", 0xadaac02eu, 0x11e60398u},
                      // a thousand 0xff bytes carry both sums past the modulus 65521
                      ChecksumCase{"Ones", std::string(1000, '\xff'), 0xe0533230u, 0xe6e9e446u}),
    optics::testing::RowName());

TEST(ZlibStream, EmptyDataIsOneEmptyFixedBlock) {
  EXPECT_EQ(ZlibStream({}, 4, 8), (Bytes{0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}));
}

// A long run is one literal and matches of at most 258 bytes: a few bytes
// whatever its length, framed by the header and the data's Adler-32.
TEST(ZlibStream, ARunShrinksToAFewBytes) {
  const Bytes zeros(100000, 0);
  const Bytes stream = ZlibStream(zeros, 1, 1);
  EXPECT_LT(stream.size(), 100000u / 258 * 2 + 16);
  ASSERT_GE(stream.size(), 6u);
  EXPECT_EQ(stream[0], 0x78);
  EXPECT_EQ((stream[0] << 8 | stream[1]) % 31, 0);
  const std::uint32_t adler = Adler32(zeros);
  EXPECT_EQ(Bytes(stream.end() - 4, stream.end()),
            (Bytes{static_cast<std::uint8_t>(adler >> 24), static_cast<std::uint8_t>(adler >> 16),
                   static_cast<std::uint8_t>(adler >> 8), static_cast<std::uint8_t>(adler)}));
}

}  // namespace
}  // namespace optics::icon
