#include "app/scaling.h"

#include <cstdint>

namespace optics::app {

int MulDivRounded(int value, int numerator, int denominator) {
  const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
  const std::int64_t half = denominator / 2;
  const std::int64_t q = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
  return static_cast<int>(q);
}

int ScaledFontHeight(int designed_px, int screen_ppi) {
  if (screen_ppi == kDesignedPixelsPerInch) return designed_px;
  return MulDivRounded(designed_px, screen_ppi, kDesignedPixelsPerInch);
}

form::FormDescription Scaled(const form::FormDescription& d, int screen_ppi, int zero_height) {
  form::FormDescription out = d;
  out.font_px = ScaledFontHeight(d.font_px, screen_ppi);
  if (zero_height == kDesignedZeroHeight) return out;
  const auto scale = [&](int v) { return MulDivRounded(v, zero_height, kDesignedZeroHeight); };
  for (form::ControlDescription& c : out.controls) {
    const int left = scale(c.rect.left), top = scale(c.rect.top);
    const int right = scale(c.rect.left + c.rect.width);
    const int bottom = scale(c.rect.top + c.rect.height);
    c.rect = {left, top, right - left, bottom - top};
    if (c.font_px != 0) c.font_px = scale(c.font_px);
  }
  return out;
}

}  // namespace optics::app
