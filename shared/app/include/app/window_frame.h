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
//
// A toolkit that measures in device-independent pixels at a fractional
// device pixel ratio (Qt at 150 %: 1.5 device pixels each) reports the
// frame's device pixels each rounded to its unit, and sets the client's
// size rounded to device pixels again: a frame of 26 + 5 device pixels
// reads as 17 + 3, and the client of 720 - 20 = 700 units is 1050 device
// pixels, one more than the 1080 - 31 the screen leaves. Given the ratio,
// the client is sized for the widest frame each margin may stand for (the
// most device pixels that round to it), so that client and frame together
// never exceed the outer size in device pixels and fall short of it by a
// pixel or two at most:
//   outer {0, 0, 875, 720}, frame {1, 17, 1, 3}, ratio 1.5
//     -> client 872 x 699 (1308 x 1048.5 device pixels, the toolkit
//        rounding its edges: 1048 or 1049; with the frame of 1 + 1 and
//        26 + 5, 1310 x 1079 or 1080 of the 1312 x 1080)
// At ratio 1 this is the plain subtraction above.
struct ClientSize {
  int width = 0, height = 0;
  friend bool operator==(const ClientSize&, const ClientSize&) = default;
};
std::optional<ClientSize> ClientSizeFor(const form::Rect& outer, const FrameMargins& frame,
                                        double device_pixel_ratio = 1.0);

// What the controls reach within the client area: the rightmost right edge
// and the lowest bottom edge, the extent the scroll bars cover.
//   controls {10, 20, 100, 30} and {200, 5, 50, 10} -> 250 x 50
ClientSize ControlsExtent(const form::FormDescription& d);

}  // namespace optics::app
