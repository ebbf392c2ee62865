/*
 * Writes and reads the Windows .ico container. IcoFile encodes each picture as a PNG or a 32-bit
 * bitmap, then writes a 6-byte header, one 16-byte directory entry per picture, and the picture
 * data in the same order, so each entry's offset is the sum of everything before it. ReadIcoFile
 * walks that directory back, checks each entry against the file, and decodes each picture with
 * Qt's PNG reader or ReadBitmap. Every integer is little-endian (Put16, Put32, Get).
 */
#include "icon/ico_file.h"

#include <QBuffer>
#include <cstdint>

namespace optics::packaging {
namespace {

// Byte sizes of the file header, of each directory entry, and of the BITMAPINFOHEADER.
constexpr int kDirectoryHeader = 6, kDirectoryEntry = 16, kBitmapHeader = 40;

void Put16(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xFF)).append(static_cast<char>((value >> 8) & 0xFF));
}
void Put32(QByteArray& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((value >> shift) & 0xFF));
}
// Little-endian read of `bytes` bytes at `at`, built from the highest byte down; the caller keeps
// at + bytes within `in`. Example: 28 00 00 00 -> 40.
std::uint32_t Get(const QByteArray& in, qsizetype at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(in[at + i]);
  return value;
}

// Example: width 24 -> (24 + 31) / 32 * 4 = 4 bytes a row, so 96 mask bytes for 24 rows.
int MaskRowBytes(int width) { return (width + 31) / 32 * 4; }  // 1 bit a pixel, rows of whole DWORDs

// BITMAPINFOHEADER (its height counts the colour rows and the mask's), the
// rows bottom up as B, G, R, A, then the mask, all zero: every pixel opaque.
QByteArray Bitmap(const QImage& image) {
  const int w = image.width(), h = image.height();
  QByteArray out;
  Put32(out, kBitmapHeader);
  Put32(out, static_cast<std::uint32_t>(w));
  // The doubled height is what ReadBitmap checks for.
  Put32(out, static_cast<std::uint32_t>(2 * h));
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits a pixel
  Put32(out, 0);   // BI_RGB
  // Image size: 16 x 16 -> 1024 colour bytes + 4 * 16 mask bytes = 1088.
  Put32(out, static_cast<std::uint32_t>(w * h * 4 + MaskRowBytes(w) * h));
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution, palette: none
  // Rows go bottom up, so the image's last row is written first.
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const QRgb c = image.pixel(x, y);
      out.append(static_cast<char>(qBlue(c))).append(static_cast<char>(qGreen(c)));
      out.append(static_cast<char>(qRed(c))).append(static_cast<char>(0xFF));
    }
  }
  out.append(QByteArray(MaskRowBytes(w) * h, '\0'));
  return out;
}

QByteArray Png(const QImage& image) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  // ARGB: stored as 8-bit RGBA, the PNG kind Windows' icon loader documents.
  image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
  return out;
}

// Accepts only the layout Bitmap writes: 40-byte header, width `size`, height 2 * size, 32 bits,
// BI_RGB. It reads the colour rows but ignores their alpha and the mask. Any mismatch gives a null
// image, which ReadIcoFile rejects.
QImage ReadBitmap(const QByteArray& data, int size) {
  if (data.size() < kBitmapHeader || Get(data, 0, 4) != kBitmapHeader ||
      Get(data, 4, 4) != static_cast<std::uint32_t>(size) ||
      Get(data, 8, 4) != static_cast<std::uint32_t>(2 * size) || Get(data, 14, 2) != 32 ||
      Get(data, 16, 4) != 0 || data.size() < kBitmapHeader + size * size * 4) {
    return {};
  }
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    // Image row y is stored as row size - 1 - y, because the rows run bottom up.
    const qsizetype row = kBitmapHeader + qsizetype{size - 1 - y} * size * 4;
    for (int x = 0; x < size; ++x) {
      const qsizetype p = row + x * 4;
      image.setPixel(x, y, qRgb(static_cast<std::uint8_t>(data[p + 2]),
                                static_cast<std::uint8_t>(data[p + 1]),
                                static_cast<std::uint8_t>(data[p])));
    }
  }
  return image;
}

}  // namespace

QByteArray IcoFile(const std::vector<QImage>& images) {
  std::vector<QByteArray> data;
  for (const QImage& image : images) {
    data.push_back(image.width() >= kIcoPngFromSize ? Png(image) : Bitmap(image));
  }
  QByteArray out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<int>(images.size()));
  // The first picture starts after the header and all entries: 4 pictures -> 6 + 16 * 4 = 70.
  auto offset = static_cast<std::uint32_t>(kDirectoryHeader + kDirectoryEntry * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int side = images[i].width() == 256 ? 0 : images[i].width();  // 0 stands for 256
    out.append(static_cast<char>(side)).append(static_cast<char>(side));
    out.append('\0').append('\0');  // no palette; reserved
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits a pixel
    Put32(out, static_cast<std::uint32_t>(data[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(data[i].size());
  }
  for (const QByteArray& d : data) out.append(d);
  return out;
}

std::vector<QImage> ReadIcoFile(const QByteArray& file) {
  if (file.size() < kDirectoryHeader || Get(file, 0, 2) != 0 || Get(file, 2, 2) != 1) return {};
  const int count = static_cast<int>(Get(file, 4, 2));
  if (file.size() < kDirectoryHeader + kDirectoryEntry * count) return {};
  std::vector<QImage> images;
  for (int i = 0; i < count; ++i) {
    const qsizetype entry = kDirectoryHeader + kDirectoryEntry * i;
    // A size byte of 0 is read as 256, the reverse of IcoFile's encoding.
    const int size = Get(file, entry, 1) == 0 ? 256 : static_cast<int>(Get(file, entry, 1));
    const std::uint32_t length = Get(file, entry + 8, 4), offset = Get(file, entry + 12, 4);
    // The width and height bytes must match (square). Comparing length with file.size() - offset
    // keeps offset + length from overflowing.
    if (Get(file, entry + 1, 1) != Get(file, entry, 1) || offset > file.size() ||
        length > file.size() - offset) {
      return {};
    }
    const QByteArray data = file.mid(offset, length);
    // The kind is told by the PNG signature, not by the size.
    QImage image = data.startsWith("\x89PNG") ? QImage::fromData(data, "PNG") : ReadBitmap(data, size);
    if (image.isNull() || image.size() != QSize(size, size)) return {};
    // Converting to RGB32 lets the result compare equal to opaque renders, whichever kind stored
    // them.
    images.push_back(image.convertToFormat(QImage::Format_RGB32));
  }
  return images;
}

}  // namespace optics::packaging
