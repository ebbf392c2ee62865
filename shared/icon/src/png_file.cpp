/*
 * Builds a PNG byte by byte: the IHDR fields, the unfiltered RGBA rows, then each chunk framed by
 * Chunk with its length and CRC. PngFile gathers the whole header and all row bytes before calling
 * Chunk, because Chunk writes the length first. ZlibStream compresses the rows using the pixel
 * width and the row stride as its two back distances.
 */
#include "icon/png_file.h"

#include <string_view>

namespace optics::icon {
namespace {

void PutBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Length, type, data and the CRC of type and data.
void Chunk(Bytes& out, std::string_view type, const Bytes& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // Marks where the type starts, because PNG's CRC covers the type and the data but not the length
  // written just before them.
  const std::size_t typed = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, Crc32(std::span(out).subspan(typed)));
}

}  // namespace

Bytes PngFile(const Image& image) {
  Bytes header;
  PutBigEndian(header, static_cast<std::uint32_t>(image.width));
  PutBigEndian(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA; deflate, no filter choice, no interlace

  constexpr std::size_t kPixel = 4;
  // Each row is one filter byte plus four bytes a pixel: a 3-pixel-wide image gives 13-byte rows,
  // and 13 is the far distance passed to ZlibStream, so a repeated row becomes a match.
  const std::size_t row = 1 + kPixel * static_cast<std::size_t>(image.width);
  Bytes rows;
  rows.reserve(row * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(0);  // filter: none
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t c = image.At(x, y);
      rows.insert(rows.end(), {static_cast<std::uint8_t>(Red(c)), static_cast<std::uint8_t>(Green(c)),
                               static_cast<std::uint8_t>(Blue(c)), static_cast<std::uint8_t>(c >> 24)});
    }
  }

  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", ZlibStream(rows, kPixel, row));
  Chunk(out, "IEND", {});
  return out;
}

}  // namespace optics::icon
