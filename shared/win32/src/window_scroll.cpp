// The window's scroll bars: shown when the client area is smaller than the
// controls' extent; they scroll as every front end's do
// (app/window_scroll.h); the controls move with the view.
#include "win32/calculator_window.h"

#include <algorithm>
#include <optional>

#include "app/window_scroll.h"

namespace optics::win32 {
namespace {

// The client width for SB_HORZ, otherwise its height; this is the scroll page.
int ClientSize(HWND window, int bar) {
  RECT client{};
  GetClientRect(window, &client);
  return bar == SB_HORZ ? client.right - client.left : client.bottom - client.top;
}

// SB_THUMBTRACK and SB_THUMBPOSITION both mean Thumb; codes such as SB_ENDSCROLL give nullopt,
// which Scroll ignores.
std::optional<app::ScrollRequest> RequestOf(WORD request) {
  switch (request) {
    case SB_LINEUP: return app::ScrollRequest::ArrowBack;
    case SB_LINEDOWN: return app::ScrollRequest::ArrowForward;
    case SB_PAGEUP: return app::ScrollRequest::PageBack;
    case SB_PAGEDOWN: return app::ScrollRequest::PageForward;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return app::ScrollRequest::Thumb;
    case SB_TOP: return app::ScrollRequest::Top;
    case SB_BOTTOM: return app::ScrollRequest::Bottom;
    default: return std::nullopt;
  }
}

// Moves the view by position - wanted pixels, the controls with it.
void ScrollView(HWND window, int bar, int position, int wanted) {
  // A positive delta, e.g. position 40 and wanted 32, moves the contents 8 pixels down or right.
  const int delta = position - wanted;
  ScrollWindowEx(window, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr, nullptr,
                 nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

}  // namespace

// Clamps each axis to its last position, scrolling the view back first so the controls match the
// clamped position, then sets range, page and position.
void CalculatorWindow::UpdateScrollBars() {
  if (window_ == nullptr) return;
  for (const int bar : {SB_HORZ, SB_VERT}) {
    const int extent = bar == SB_HORZ ? extent_.width : extent_.height;
    int& position = bar == SB_HORZ ? scroll_x_ : scroll_y_;
    const int page = ClientSize(window_, bar);
    const int last = app::LastScrollPosition(extent, page);
    // After the client grows, e.g. last 120 and position 200, the view moves back 80 pixels.
    if (position > last) {
      ScrollView(window_, bar, position, last);
      position = last;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // nMax is inclusive, so an extent of 500 gives 0..499; when the page covers the whole range
    // Windows hides the bar.
    info.nMax = std::max(0, extent - 1);
    info.nPage = static_cast<UINT>(std::max(0, page));
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
  }
}

void CalculatorWindow::Scroll(int bar, WORD request) {
  const std::optional<app::ScrollRequest> asked = RequestOf(request);
  if (!asked) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  // Only nTrackPos is used, the thumb's place during a drag.
  GetScrollInfo(window_, bar, &info);
  const int extent = bar == SB_HORZ ? extent_.width : extent_.height;
  int& position = bar == SB_HORZ ? scroll_x_ : scroll_y_;
  const int wanted =
      app::ScrolledPosition(*asked, position, extent, ClientSize(window_, bar), info.nTrackPos);
  // An arrow at the end leaves the position unchanged and nothing moves.
  if (wanted == position) return;
  ScrollView(window_, bar, position, wanted);
  // position refers to scroll_x_ or scroll_y_, so it is updated only after the view moved by the
  // old difference.
  position = wanted;
  SetScrollPos(window_, bar, position, TRUE);
}

}  // namespace optics::win32
