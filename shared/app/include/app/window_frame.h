// The window's outer rectangle. A form description gives the outer
// rectangle on the screen, frame included; a toolkit places the client area,
// so the front end subtracts the frame the window manager (or the system)
// draws around it.
#pragma once

#include <optional>

#include "form/form_description.h"

namespace optics::app {

// The widths of a window's frame: caption bar and borders.
struct FrameMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

// The client size that gives the designed outer size with this frame, or
// nullopt while the frame is not known yet (no margins at all: a window
// manager frames a window only after it is shown).
//   outer {325, 128, 499, 531}, frame {1, 24, 1, 1} -> client 497 x 506
//   outer {325, 128, 499, 531}, frame {0, 0, 0, 0} -> nullopt
struct ClientSize {
  int width = 0, height = 0;
  friend bool operator==(const ClientSize&, const ClientSize&) = default;
};
std::optional<ClientSize> ClientSizeFor(const form::Rect& outer, const FrameMargins& frame);

// What the controls reach within the client area: the rightmost right edge
// and the lowest bottom edge, the extent the scroll bars cover.
//   controls {10, 20, 100, 30} and {200, 5, 50, 10} -> 250 x 50
ClientSize ControlsExtent(const form::FormDescription& d);

}  // namespace optics::app
