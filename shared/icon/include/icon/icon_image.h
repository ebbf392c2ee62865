// The calculators' icon as plain pixels, and its renders at any size: the
// one picture every icon file is made from (PNG, SVG and .ico alike), with
// no toolkit.
//   DesignImage(form::CalculatorIconPicture()).At(28, 16) -> 0xff800000 (dark red, the focus)
#pragma once

#include <cstdint>
#include <vector>

#include "form/window_icon.h"

namespace optics::icon {

// A picture of width x height pixels, rows from the top, each pixel
// 0xAARRGGBB. Every picture here is opaque (alpha 0xff).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // pixels[y * width + x]

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  bool operator==(const Image&) const = default;
};

inline std::uint32_t Red(std::uint32_t c) { return (c >> 16) & 0xffu; }
inline std::uint32_t Green(std::uint32_t c) { return (c >> 8) & 0xffu; }
inline std::uint32_t Blue(std::uint32_t c) { return c & 0xffu; }
inline std::uint32_t Opaque(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return 0xff000000u | r << 16 | g << 8 | b;
}

// The designed picture, each colour index replaced by its palette colour.
//   the 32 x 32 calculator icon -> a 32 x 32 Image, (0,5) = 0xff808080
Image DesignImage(const form::IconPicture& picture);

// The picture at size x size pixels. Each output pixel is the area-weighted
// mean of the design pixels it covers (what an anti-aliased renderer draws
// from IconSvg), rounded to the nearest level, halves up, so a whole-number
// enlargement repeats every pixel and a reduction to half averages each
// 2 x 2 block.
//   32 x 32 design, size 64 -> each design pixel as a 2 x 2 block
//   32 x 32 design, size 16 -> pixel (0,0) = mean of design (0,0) (1,0) (0,1) (1,1)
//   size 32                 -> the design itself
Image RenderIcon(const Image& design, int size);

}  // namespace optics::icon
