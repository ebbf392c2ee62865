#include "icon/ico_file.h"

#include "icon/png_file.h"

namespace optics::icon {
namespace {

constexpr int kDirectoryHeader = 6, kDirectoryEntry = 16, kBitmapHeader = 40;

void Put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xffu));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xffu));
}
void Put32(Bytes& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

int MaskRowBytes(int width) { return (width + 31) / 32 * 4; }  // 1 bit a pixel, rows of whole DWORDs

// BITMAPINFOHEADER (its height counts the colour rows and the mask's), the
// rows bottom up as B, G, R, A, then the mask, all zero: every pixel opaque.
Bytes Bitmap(const Image& image) {
  const int w = image.width, h = image.height;
  Bytes out;
  Put32(out, kBitmapHeader);
  Put32(out, static_cast<std::uint32_t>(w));
  Put32(out, static_cast<std::uint32_t>(2 * h));
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits a pixel
  Put32(out, 0);   // BI_RGB
  Put32(out, static_cast<std::uint32_t>(w * h * 4 + MaskRowBytes(w) * h));
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution, palette: none
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = image.At(x, y);
      out.insert(out.end(), {static_cast<std::uint8_t>(Blue(c)), static_cast<std::uint8_t>(Green(c)),
                             static_cast<std::uint8_t>(Red(c)), 0xff});
    }
  }
  out.resize(out.size() + static_cast<std::size_t>(MaskRowBytes(w) * h), 0);
  return out;
}

}  // namespace

Bytes IcoFile(const std::vector<Image>& images) {
  std::vector<Bytes> data;
  for (const Image& image : images) {
    data.push_back(image.width >= kIcoPngFromSize ? PngFile(image) : Bitmap(image));
  }
  Bytes out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<std::uint32_t>(images.size()));
  auto offset = static_cast<std::uint32_t>(kDirectoryHeader + kDirectoryEntry * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int side = images[i].width == 256 ? 0 : images[i].width;  // 0 stands for 256
    out.insert(out.end(), {static_cast<std::uint8_t>(side), static_cast<std::uint8_t>(side),
                           0, 0});  // no palette; reserved
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits a pixel
    Put32(out, static_cast<std::uint32_t>(data[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(data[i].size());
  }
  for (const Bytes& d : data) out.insert(out.end(), d.begin(), d.end());
  return out;
}

}  // namespace optics::icon
