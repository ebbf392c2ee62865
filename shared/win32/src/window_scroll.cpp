// The window's scroll bars: shown when the client area is smaller than the
// controls' extent; an arrow scrolls 8 pixels, a page nine tenths of the
// client size; the controls move with the view.
#include "win32/calculator_window.h"

#include <algorithm>

namespace optics::win32 {
namespace {

constexpr int kArrowStep = 8;

int ClientSize(HWND window, int bar) {
  RECT client{};
  GetClientRect(window, &client);
  return bar == SB_HORZ ? client.right - client.left : client.bottom - client.top;
}

}  // namespace

void CalculatorWindow::UpdateScrollBars() {
  if (window_ == nullptr) return;
  for (const int bar : {SB_HORZ, SB_VERT}) {
    const int extent = bar == SB_HORZ ? extent_.width : extent_.height;
    int& position = bar == SB_HORZ ? scroll_x_ : scroll_y_;
    const int page = ClientSize(window_, bar);
    const int last = std::max(0, extent - page);
    if (position > last) {
      const int delta = position - last;
      position = last;
      ScrollWindowEx(window_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr,
                     nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    }
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, extent - 1);
    info.nPage = static_cast<UINT>(std::max(0, page));
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
  }
}

void CalculatorWindow::Scroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  const int page = ClientSize(window_, bar);
  const int extent = bar == SB_HORZ ? extent_.width : extent_.height;
  int& position = bar == SB_HORZ ? scroll_x_ : scroll_y_;
  int wanted = position;
  switch (request) {
    case SB_LINEUP: wanted -= kArrowStep; break;
    case SB_LINEDOWN: wanted += kArrowStep; break;
    case SB_PAGEUP: wanted -= page * 9 / 10; break;
    case SB_PAGEDOWN: wanted += page * 9 / 10; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: wanted = info.nTrackPos; break;
    case SB_TOP: wanted = 0; break;
    case SB_BOTTOM: wanted = extent; break;
    default: return;
  }
  wanted = std::clamp(wanted, 0, std::max(0, extent - page));
  if (wanted == position) return;
  const int delta = position - wanted;
  position = wanted;
  ScrollWindowEx(window_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr, nullptr,
                 nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  SetScrollPos(window_, bar, position, TRUE);
}

}  // namespace optics::win32
