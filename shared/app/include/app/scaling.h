// The window's scaling to the screen's resolution. A window is designed at
// 96 pixels per inch, with the text "0" 12 pixels high in its font. On a
// screen of another resolution:
//   1. the window font's character height is multiplied by ppi / 96, to the
//      nearest integer;
//   2. if the text "0" in that font is then not 12 pixels high, every
//      control's left, top, right and bottom edge is multiplied by
//      (that height / 12), each to the nearest integer, and so is the height
//      of a control's own font; controls without one follow the window font.
// The window's outer size is not scaled. At 96 pixels per inch with the
// designed font nothing changes. "To the nearest integer" rounds halves away
// from zero.
//   font 12 at 120 ppi -> 15;  "0" then 15 high: Edit {80, 60, 125, 28}
//   (right 205, bottom 88) -> {100, 75, 156, 35}, its font 20 -> 25
#pragma once

#include "form/form_description.h"

namespace optics::app {

inline constexpr int kDesignedPixelsPerInch = 96;
inline constexpr int kDesignedZeroHeight = 12;

// value * numerator / denominator, rounded to the nearest integer, halves
// away from zero. denominator > 0.
//   MulDivRounded(205, 15, 12) -> 256 (256.25)   MulDivRounded(-5, 1, 2) -> -3
int MulDivRounded(int value, int numerator, int denominator);

// A rectangle with each of its left, top, right and bottom edges multiplied
// by numerator / denominator as MulDivRounded does, so that rectangles that
// touch still touch.
//   {32, 24, 121, 23}, 3 / 2 -> {48, 36, 182, 35} (edges 32..153, 24..47 -> 48..230, 36..71)
form::Rect ScaledEdges(const form::Rect& r, int numerator, int denominator);

// Step 1: the window font's character height on a screen of screen_ppi.
//   (12, 96) -> 12   (12, 120) -> 15   (12, 144) -> 18   (12, 192) -> 24
int ScaledFontHeight(int designed_px, int screen_ppi);

// Both steps: the description as the window is laid out on a screen of
// screen_ppi, where the text "0" in the scaled window font measures
// zero_height pixels (the front end measures it with its toolkit).
form::FormDescription Scaled(const form::FormDescription& d, int screen_ppi, int zero_height);

}  // namespace optics::app
