/*
 * Reads back the .ico directory and pictures in the layout IcoFile writes. ReadIcoFile checks the
 * header and walks the 16-byte entries, slicing out each picture's bytes. PNG data goes to Qt
 * through FromQImage and any other data to ReadBitmap. A wrong field, a picture whose size differs
 * from its entry, or bounds past the file's end make the whole result empty rather than partial.
 */
#include "ico_reader.h"

#include <cstdint>

namespace optics::icon {
namespace {

constexpr std::size_t kDirectoryHeader = 6, kDirectoryEntry = 16, kBitmapHeader = 40;

// Little-endian read of 1 to 4 bytes: 28 00 00 00 gives 40. The caller must first check that at +
// bytes lies inside the buffer.
std::uint32_t Get(const Bytes& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | in[at + static_cast<std::size_t>(i)];
  return value;
}

Image ReadBitmap(const Bytes& data, int size) {
  const auto n = static_cast<std::size_t>(size);
  // Accepts only the shape Bitmap writes: a 40-byte header, width n, height 2n (colour rows plus
  // mask), 32 bits, BI_RGB, and room for the colour rows; the mask is never read.
  if (data.size() < kBitmapHeader || Get(data, 0, 4) != kBitmapHeader || Get(data, 4, 4) != n ||
      Get(data, 8, 4) != 2 * n || Get(data, 14, 2) != 32 || Get(data, 16, 4) != 0 ||
      data.size() < kBitmapHeader + n * n * 4) {
    return {};
  }
  Image image{size, size, std::vector<std::uint32_t>(n * n)};
  for (std::size_t y = 0; y < n; ++y) {
    // Rows are stored bottom up, so picture row y sits n - 1 - y rows after the header.
    const std::size_t row = kBitmapHeader + (n - 1 - y) * n * 4;
    for (std::size_t x = 0; x < n; ++x) {
      const std::size_t p = row + x * 4;
      // Bytes run B, G, R, A; the stored alpha is ignored and the pixel made opaque.
      image.pixels[y * n + x] = Opaque(data[p + 2], data[p + 1], data[p]);
    }
  }
  return image;
}

}  // namespace

Image FromQImage(const QImage& qimage) {
  if (qimage.isNull()) return {};
  // ARGB32 makes pixel() return 0xAARRGGBB, the layout Image uses.
  const QImage rgb = qimage.convertToFormat(QImage::Format_ARGB32);
  Image image{rgb.width(), rgb.height(), {}};
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) image.pixels.push_back(rgb.pixel(x, y));
  }
  return image;
}

std::vector<Image> ReadIcoFile(const Bytes& file) {
  if (file.size() < kDirectoryHeader || Get(file, 0, 2) != 0 || Get(file, 2, 2) != 1) return {};
  const std::size_t count = Get(file, 4, 2);
  if (file.size() < kDirectoryHeader + kDirectoryEntry * count) return {};
  std::vector<Image> images;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kDirectoryHeader + kDirectoryEntry * i;
    // A size byte of 0 stands for 256.
    const int size = Get(file, entry, 1) == 0 ? 256 : static_cast<int>(Get(file, entry, 1));
    const std::size_t length = Get(file, entry + 8, 4), offset = Get(file, entry + 12, 4);
    // Comparing length with the room left after offset avoids the overflow that offset + length
    // could reach.
    if (Get(file, entry + 1, 1) != Get(file, entry, 1) || offset > file.size() ||
        length > file.size() - offset) {
      return {};
    }
    const Bytes data(file.begin() + static_cast<std::ptrdiff_t>(offset),
                     file.begin() + static_cast<std::ptrdiff_t>(offset + length));
    const bool png = data.size() >= 4 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G';
    const Image image =
        png ? FromQImage(QImage::fromData(data.data(), static_cast<int>(data.size()), "PNG"))
            : ReadBitmap(data, size);
    // A PNG that fails to decode gives an empty Image, which fails this check as well.
    if (image.width != size || image.height != size) return {};
    images.push_back(image);
  }
  return images;
}

}  // namespace optics::icon
