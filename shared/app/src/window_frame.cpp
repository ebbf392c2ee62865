#include "app/window_frame.h"

namespace optics::app {

std::optional<ClientSize> ClientSizeFor(const form::Rect& outer, const FrameMargins& frame) {
  if (frame.IsNull()) return std::nullopt;
  return ClientSize{outer.width - frame.left - frame.right, outer.height - frame.top - frame.bottom};
}

}  // namespace optics::app
