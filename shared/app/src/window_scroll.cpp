/*
 * Computes scroll positions along one axis. A page is nine tenths of the client length. Every
 * request ends clamped between 0 and extent minus client.
 */
#include "app/window_scroll.h"

#include <algorithm>

namespace optics::app {

// Integer division truncates, so a client of 455 gives 4095 / 10 = 409. A negative client counts
// as 0.
int PageScrollStep(int client) { return std::max(0, client) * 9 / 10; }

int LastScrollPosition(int extent, int client) { return std::max(0, extent - client); }

int ScrolledPosition(ScrollRequest request, int position, int extent, int client, int thumb) {
  int wanted = position;
  switch (request) {
    case ScrollRequest::ArrowBack: wanted -= kArrowScrollStep; break;
    case ScrollRequest::ArrowForward: wanted += kArrowScrollStep; break;
    case ScrollRequest::PageBack: wanted -= PageScrollStep(client); break;
    case ScrollRequest::PageForward: wanted += PageScrollStep(client); break;
    case ScrollRequest::Top: wanted = 0; break;
    // Bottom asks for the whole extent; the clamp brings it back to extent minus client.
    case ScrollRequest::Bottom: wanted = extent; break;
    case ScrollRequest::Thumb: wanted = thumb; break;
  }
  // When extent is no larger than client, the upper bound is 0, so every request lands at 0.
  return std::clamp(wanted, 0, LastScrollPosition(extent, client));
}

}  // namespace optics::app
