/*
 * Finds the work area for a window's outer rectangle: app::ScreenOf picks among the screens' full
 * geometries, and the chosen screen's available geometry, which leaves out panels and docks, is
 * returned in the form's rectangle type.
 */
#include "qt/screen.h"

#include <vector>

#include <QGuiApplication>
#include <QScreen>

#include "app/on_screen.h"

namespace optics::qt {

std::optional<form::Rect> ScreenWorkArea(const form::Rect& outer) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  std::vector<form::Rect> rects;
  for (const QScreen* screen : screens) {
    const QRect r = screen->geometry();
    rects.push_back({r.x(), r.y(), r.width(), r.height()});
  }
  const std::optional<std::size_t> chosen = app::ScreenOf(outer, rects);
  // With no screen chosen there is no work area, and the caller keeps the designed rectangle.
  if (!chosen) return std::nullopt;
  const QRect area = screens[static_cast<qsizetype>(*chosen)]->availableGeometry();
  return form::Rect{area.x(), area.y(), area.width(), area.height()};
}

}  // namespace optics::qt
