/*
 * Writes an SVG of one background rect in the picture's most common colour, then one rect of
 * height 1 for each horizontal run of any other colour. Colours are compared on their low 24 bits,
 * with alpha dropped, so opacity never splits a run or a count.
 */
#include "icon/svg_file.h"

#include <cstdio>
#include <map>

namespace optics::icon {
namespace {

std::string Hex(std::uint32_t c) {
  char text[8];
  // Eight chars hold '#', six hex digits and the terminator; the mask keeps the value to six
  // digits.
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c & 0xffffffu));
  return text;
}

std::string Rect(int x, int y, int width, int height, std::uint32_t colour) {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
         Hex(colour) + "\"/>\n";
}

}  // namespace

std::string IconSvg(const Image& design, SvgEdges edges) {
  const int w = design.width, h = design.height;
  std::map<std::uint32_t, int> counts;
  for (const std::uint32_t c : design.pixels) ++counts[c & 0xffffffu];
  std::uint32_t background = 0;
  int most = -1;
  // std::map iterates in ascending colour order and only a strictly larger count replaces the
  // choice, so 10 pixels of 0x808080 and 10 of 0xff0000 give the grey.
  for (const auto& [colour, n] : counts) {
    if (n > most) background = colour, most = n;  // the lowest colour of a tie
  }

  const std::string width = std::to_string(w), height = std::to_string(h);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
                    height + "\" viewBox=\"0 0 " + width + " " + height + "\"" +
                    (edges == SvgEdges::kCrisp ? " shape-rendering=\"crispEdges\"" : "") + ">\n" +
                    Rect(0, 0, w, h, background);
  for (int y = 0; y < h; ++y) {
    // x jumps to end, the first pixel of another colour, so each run is visited once; a run in the
    // background colour adds nothing, because the background rect already paints it.
    for (int x = 0; x < w;) {
      const std::uint32_t c = design.At(x, y) & 0xffffffu;
      int end = x + 1;
      while (end < w && (design.At(end, y) & 0xffffffu) == c) ++end;
      if (c != background) svg += Rect(x, y, end - x, 1, c);
      x = end;
    }
  }
  return svg + "</svg>\n";
}

}  // namespace optics::icon
