// How a window's client area scrolls where the window is smaller than its
// controls: the steps of the scroll bars' arrows and pages, and the position
// each request of a scroll bar gives. One scroll bar at a time; positions
// and sizes in the client's pixels.
#pragma once

namespace optics::app {

// What an arrow of a scroll bar (or a line key) scrolls: 8 pixels.
inline constexpr int kArrowScrollStep = 8;

// What a page (a click beside the thumb, Page Up or Down) scrolls: nine
// tenths of the client size, so that a tenth of what was seen stays in view.
//   500 -> 450     37 -> 33     0 -> 0
int PageScrollStep(int client);

// The last position: where the controls' far edge (extent) meets the client
// area's; 0 while they fit.
//   extent 800, client 500 -> 300     extent 400, client 500 -> 0
int LastScrollPosition(int extent, int client);

// A request of a scroll bar.
enum class ScrollRequest { ArrowBack, ArrowForward, PageBack, PageForward, Top, Bottom, Thumb };

// The position request moves the scroll bar to from position, for controls
// that reach extent in a client area client pixels long; thumb is where the
// user dragged the thumb (Thumb only). Always within [0, LastScrollPosition].
//   ArrowForward from 0, extent 800, client 500 -> 8
//   PageForward from 0                          -> 300 (450, kept at the last)
//   ArrowBack from 4                            -> 0
//   Bottom                                      -> 300
//   Thumb to 120                                -> 120
int ScrolledPosition(ScrollRequest request, int position, int extent, int client, int thumb = 0);

}  // namespace optics::app
