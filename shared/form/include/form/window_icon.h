// The icon of the three calculators as data: one 32 x 32 picture in the 16
// colours of the classic VGA palette, a doublet lens with two rays bent to
// its focus. The Qt front end makes a QImage of it for its windows; every
// icon file (launcher PNGs and SVG, the web site's icons, the Windows .ico)
// is rendered from it by shared/icon at build time.
//   CalculatorIconPicture().pixels[0][5]  -> kGrey (the frame)
//   CalculatorIconPicture().pixels[16][28] -> kDarkRed (the focus)
#pragma once

#include <array>
#include <cstdint>

namespace optics::form {

// Indices into IconPicture::palette.
enum IconColour : unsigned char {
  kBlack = 0, kDarkBlue = 1, kDarkGreen = 2, kDarkCyan = 3, kDarkRed = 4, kDarkMagenta = 5,
  kOlive = 6, kSilver = 7, kGrey = 8, kBlue = 9, kGreen = 10, kCyan = 11, kRed = 12,
  kMagenta = 13, kYellow = 14, kWhite = 15,
};

struct IconPicture {
  static constexpr int kSize = 32;
  // 0xRRGGBB of each colour index.
  std::array<std::uint32_t, 16> palette;
  // pixels[y][x], colour indices.
  std::array<std::array<unsigned char, kSize>, kSize> pixels;
};

inline IconPicture CalculatorIconPicture() {
  IconPicture icon{
      .palette = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xc0c0c0,
                  0x808080, 0x0000ff, 0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00, 0xffffff},
      .pixels = {},
  };
  for (auto& row : icon.pixels) row.fill(kSilver);
  auto put = [&](int x, int y, IconColour c) {
    if (x >= 0 && x < IconPicture::kSize && y >= 0 && y < IconPicture::kSize) {
      icon.pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
    }
  };
  // A frame, so that the icon reads on any background.
  for (int i = 0; i < 32; ++i) {
    put(i, 0, kGrey), put(i, 31, kBlack), put(0, i, kGrey), put(31, i, kBlack);
  }
  // Two rays parallel to the axis, bent by the doublet toward its focus.
  for (int x = 2; x <= 14; ++x) put(x, 7, kRed), put(x, 25, kYellow);
  for (int x = 14; x <= 28; ++x) {
    const int drop = (x - 14) * 9 / 14;
    put(x, 7 + drop, kRed);
    put(x, 25 - drop, kYellow);
  }
  // The optical axis.
  for (int x = 2; x < 30; ++x) put(x, 16, kDarkBlue);
  // A biconvex crown element with a plano-concave flint element cemented
  // behind it; their surfaces are parabolas through the rim at |dy| = 11.
  for (int dy = -11; dy <= 11; ++dy) {
    const int sag = dy * dy * 4 / 121;  // 0 on the axis, 4 at the rim
    for (int x = 7 + sag; x <= 15 - sag; ++x) put(x, 16 + dy, kCyan);
    for (int x = 16 - sag; x <= 18; ++x) put(x, 16 + dy, kBlue);
    put(7 + sag, 16 + dy, kDarkCyan);
    put(18, 16 + dy, kDarkBlue);
  }
  // The focus.
  put(28, 16, kDarkRed);
  put(29, 16, kDarkRed);
  return icon;
}

}  // namespace optics::form
