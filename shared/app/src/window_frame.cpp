#include "app/window_frame.h"

#include <algorithm>

#include <cmath>

namespace optics::app {
namespace {

// Slack for the products and quotients of whole numbers and a ratio such as
// 1.25 or 1.5, so that a whole result is not lost to its last bit.
constexpr double kSlack = 1e-9;

// The most device pixels a margin read as `units` may be: the toolkit rounds
// device / ratio to the nearest unit, halves up.
int WidestMargin(int units, double ratio) {
  return static_cast<int>(std::ceil((units + 0.5) * ratio - kSlack)) - 1;
}

// One dimension: the client's length in units whose device pixels (rounded
// from units * ratio) with the widest frame fit the outer length.
int ClientLength(int outer, int margin_a, int margin_b, double ratio) {
  const int device_outer = static_cast<int>(std::floor(outer * ratio + kSlack));
  const int device_client = device_outer - WidestMargin(margin_a, ratio) - WidestMargin(margin_b, ratio);
  return static_cast<int>(std::floor(device_client / ratio + kSlack));
}

}  // namespace

std::optional<ClientSize> ClientSizeFor(const form::Rect& outer, const FrameMargins& frame,
                                        double device_pixel_ratio) {
  if (frame.IsNull()) return std::nullopt;
  const double ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
  return ClientSize{ClientLength(outer.width, frame.left, frame.right, ratio),
                    ClientLength(outer.height, frame.top, frame.bottom, ratio)};
}

ClientSize ControlsExtent(const form::FormDescription& d) {
  ClientSize extent;
  for (const form::ControlDescription& c : d.controls) {
    extent.width = std::max(extent.width, c.rect.left + c.rect.width);
    extent.height = std::max(extent.height, c.rect.top + c.rect.height);
  }
  return extent;
}

}  // namespace optics::app
