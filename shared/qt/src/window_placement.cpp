/*
 * Places a window by its outer rectangle: Outer() keeps the designed rectangle within a work area,
 * and FitOuterSize derives the client size from that rectangle, the frame margins Qt reports and
 * the device pixel ratio.
 */
#include "qt/window_placement.h"

#include <QWidget>
#include <QWindow>

#include "app/on_screen.h"
#include "app/window_frame.h"
#include "qt/screen.h"

namespace optics::qt {

form::Rect WindowPlacement::Outer() const {
  // A work area given by SetWorkArea comes before the screen's; with neither, the designed
  // rectangle stands.
  const std::optional<form::Rect> area = work_area_ ? work_area_ : ScreenWorkArea(designed_);
  return area ? app::OnScreen(designed_, *area) : designed_;
}

bool WindowPlacement::FitOuterSize(QWidget& window) {
  const form::Rect outer = Outer();
  const QWindow* handle = window.windowHandle();
  const QMargins m = handle != nullptr ? handle->frameMargins() : QMargins();
  const auto client =
      app::ClientSizeFor(outer, {m.left(), m.top(), m.right(), m.bottom()}, window.devicePixelRatio());
  // While ClientSizeFor gives no size, placed_ stays false and the window tries again on later
  // events.
  if (!client) return false;
  window.resize(client->width, client->height);
  window.move(outer.left, outer.top);
  placed_ = true;
  return true;
}

}  // namespace optics::qt
