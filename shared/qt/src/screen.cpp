#include "qt/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace optics::qt {

std::optional<form::Rect> ScreenWorkArea(const form::Rect& outer) {
  QScreen* screen = QGuiApplication::screenAt(QPoint(outer.left + outer.width / 2, outer.top + outer.height / 2));
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  const QRect area = screen->availableGeometry();
  return form::Rect{area.x(), area.y(), area.width(), area.height()};
}

}  // namespace optics::qt
