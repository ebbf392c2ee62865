/*
 * Converts designed pixels to a screen's pixels and back by the ratio of ppi to
 * kDesignedPixelsPerInch, rounding half away from zero. At twice the designed ppi, ScalePercent is
 * 200.
 */
#include "app/display_scale.h"

#include "app/scaling.h"

namespace optics::app {

int ScalePercent(int ppi) { return MulDivRounded(ppi, 100, kDesignedPixelsPerInch); }

int ToDevice(int designed, int ppi) { return MulDivRounded(designed, ppi, kDesignedPixelsPerInch); }

int FromDevice(int device, int ppi) { return MulDivRounded(device, kDesignedPixelsPerInch, ppi); }

form::Rect OuterAtScale(const form::Rect& outer, int ppi) {
  return {ToDevice(outer.left, ppi), ToDevice(outer.top, ppi), ToDevice(outer.width, ppi),
          ToDevice(outer.height, ppi)};
}

// Edges are scaled and the size is taken as their difference, so controls that share an edge still
// share it.
form::Rect ControlAtScale(const form::Rect& r, int ppi) { return ScaledEdges(r, ppi, kDesignedPixelsPerInch); }

form::FormDescription AtScale(const form::FormDescription& d, int ppi) {
  form::FormDescription out = d;
  out.outer = OuterAtScale(d.outer, ppi);
  out.font_px = ToDevice(d.font_px, ppi);
  for (form::ControlDescription& c : out.controls) {
    c.rect = ControlAtScale(c.rect, ppi);
    c.font_px = ToDevice(c.font_px, ppi);  // 0, the window's font, stays 0
  }
  return out;
}

}  // namespace optics::app
