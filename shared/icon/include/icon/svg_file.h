// A pixel picture as an SVG document of width x height user units: one rect
// for the picture's most common colour, then one rect per horizontal run of
// equal pixels of any other colour, painted in document order.
//   a 2 x 1 design, red then red -> the background rect alone, fill="#ff0000"
//   a 3 x 1 design, grey grey red -> the grey background, then
//                                    <rect x="2" y="0" width="1" height="1" fill="#ff0000"/>
#pragma once

#include <string>

#include "icon/icon_image.h"

namespace optics::icon {

// How a viewer is to draw the rects' edges when the picture is scaled.
enum class SvgEdges {
  kSmooth,  // as it likes (anti-aliased: the launcher icons, as RenderIcon)
  kCrisp,   // shape-rendering="crispEdges": whole pixels (the web pages' icon)
};

std::string IconSvg(const Image& design, SvgEdges edges);

}  // namespace optics::icon
