/*
 * Integer scaling of a form's geometry. Scaled sets the window's font height by the ppi. When the
 * measured zero height differs from kDesignedZeroHeight, it also scales each control's edges and
 * non-zero font heights by zero_height over the designed zero height.
 */
#include "app/scaling.h"

#include <cstdint>

namespace optics::app {

int MulDivRounded(int value, int numerator, int denominator) {
  // A 64-bit product cannot overflow. Rounding is half away from zero: 5 * 1 / 2 -> 3, -5 * 1 / 2
  // -> -3.
  const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
  const std::int64_t half = denominator / 2;
  const std::int64_t q = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
  return static_cast<int>(q);
}

form::Rect ScaledEdges(const form::Rect& r, int numerator, int denominator) {
  const int left = MulDivRounded(r.left, numerator, denominator);
  const int top = MulDivRounded(r.top, numerator, denominator);
  const int right = MulDivRounded(r.left + r.width, numerator, denominator);
  const int bottom = MulDivRounded(r.top + r.height, numerator, denominator);
  // Left 1, width 1 at 3/2: left 2, right 3, so the width stays 1.
  return {left, top, right - left, bottom - top};
}

int ScaledFontHeight(int designed_px, int screen_ppi) {
  if (screen_ppi == kDesignedPixelsPerInch) return designed_px;
  return MulDivRounded(designed_px, screen_ppi, kDesignedPixelsPerInch);
}

form::FormDescription Scaled(const form::FormDescription& d, int screen_ppi, int zero_height) {
  form::FormDescription out = d;
  out.font_px = ScaledFontHeight(d.font_px, screen_ppi);
  // At the designed zero height only the font height changes.
  if (zero_height == kDesignedZeroHeight) return out;
  const auto scale = [&](int v) { return MulDivRounded(v, zero_height, kDesignedZeroHeight); };
  for (form::ControlDescription& c : out.controls) {
    c.rect = ScaledEdges(c.rect, zero_height, kDesignedZeroHeight);
    // 0 means the window's font and stays 0.
    if (c.font_px != 0) c.font_px = scale(c.font_px);
  }
  return out;
}

}  // namespace optics::app
