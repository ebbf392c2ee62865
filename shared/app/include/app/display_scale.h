// The display's scale. A window is laid out in designed pixels, 1/96 inch
// each; a display set to another resolution (125 %, 150 %, 200 % ...) shows
// each designed pixel as ppi / 96 of its own, and the whole window grows by
// that factor: frame, places, sizes and fonts together, so that it keeps
// its proportions. A toolkit that measures in device-independent pixels
// (Qt, a browser's CSS pixels) does this itself; a front end that draws in
// device pixels (Win32, per-monitor aware) calls these. Every value is
// rounded to the nearest integer, halves away from zero.
//   ScalePercent(144) -> 150     ToDevice(121, 144) -> 182 (181.5)
//   OuterAtScale({238, 189, 875, 778}, 144) -> {357, 284, 1313, 1167}
//   Edit {32, 24, 121, 23}, font 15, at 144 -> {48, 36, 182, 35}, font 23
//   (edges 32..153 and 24..47 -> 48..230 and 36..71)
#pragma once

#include "form/form_description.h"

namespace optics::app {

// The display's scale in per cent of the designed resolution.
//   96 -> 100   120 -> 125   144 -> 150   168 -> 175   192 -> 200
int ScalePercent(int ppi);

// A length or coordinate in designed pixels, in device pixels at ppi.
int ToDevice(int designed, int ppi);

// A length or coordinate in device pixels at ppi, in designed pixels.
//   FromDevice(1200, 144) -> 800
int FromDevice(int device, int ppi);

// The window's outer rectangle at ppi: its place and its size each scaled,
// so that the outer size is the designed size times the factor.
form::Rect OuterAtScale(const form::Rect& outer, int ppi);

// A control's rectangle at ppi: its edges scaled (app/scaling.h's
// ScaledEdges), so that controls that touch still touch.
form::Rect ControlAtScale(const form::Rect& r, int ppi);

// The whole description at ppi: the outer rectangle as above, every
// control's edges (so that controls that touch still touch), the window's
// and every control's own font height.
form::FormDescription AtScale(const form::FormDescription& d, int ppi);

}  // namespace optics::app
