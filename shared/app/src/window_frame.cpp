#include "app/window_frame.h"

#include <algorithm>

namespace optics::app {

std::optional<ClientSize> ClientSizeFor(const form::Rect& outer, const FrameMargins& frame) {
  if (frame.IsNull()) return std::nullopt;
  return ClientSize{outer.width - frame.left - frame.right, outer.height - frame.top - frame.bottom};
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
