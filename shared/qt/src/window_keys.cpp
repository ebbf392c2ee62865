/*
 * Maps a Qt key press onto app::KeyPress, which is Tab, Enter or Escape with the modifiers held,
 * and lets app::WindowKeyOf decide; other keys are never window keys.
 */
#include "qt/window_keys.h"

#include <QKeyEvent>

namespace optics::qt {

std::optional<app::WindowKey> WindowKeyOf(const QKeyEvent& key) {
  app::KeyPress press{app::PressedKey::Other};
  switch (key.key()) {
    case Qt::Key_Tab: press.key = app::PressedKey::Tab; break;
    // Backtab already means Shift was held, so shift stays true whatever the modifiers report.
    case Qt::Key_Backtab: press.key = app::PressedKey::Tab; press.shift = true; break;
    case Qt::Key_Return:
    // The main Return key and the keypad's Enter are treated as one key.
    case Qt::Key_Enter: press.key = app::PressedKey::Enter; break;
    case Qt::Key_Escape: press.key = app::PressedKey::Escape; break;
    default: return std::nullopt;
  }
  const Qt::KeyboardModifiers held = key.modifiers();
  press.shift = press.shift || (held & Qt::ShiftModifier) != 0;
  press.ctrl = (held & Qt::ControlModifier) != 0;
  press.alt = (held & Qt::AltModifier) != 0;
  press.meta = (held & Qt::MetaModifier) != 0;
  return app::WindowKeyOf(press);
}

}  // namespace optics::qt
